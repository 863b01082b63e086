#include "cli/cli_texts.h"

#include <algorithm>
#include <vector>

#include "cli/property_keys.h"
#include "properties/properties.h"
#include "state_rows/state_rows.h"
#include "tables/tables.h"

namespace mirelt {
namespace {

constexpr std::string_view kUsage =
    "Использование:\n"
    "  mirelt-cli state СВОЙСТВО ЗНАЧЕНИЕ [параметры]\n"
    "      одно вычисление, как в главном окне\n"
    "  mirelt-cli table СВОЙСТВО ОТ ДО ШАГ [параметры]\n"
    "      таблица по диапазону значений\n"
    "  mirelt-cli wet СВОЙСТВО ЗНАЧЕНИЕ СМЕСЬ [параметры]\n"
    "      влажный пар при этом давлении\n"
    "  mirelt-cli point p ЗНАЧЕНИЕ T|h|s ЗНАЧЕНИЕ [параметры]\n"
    "      вода, перегретый пар или сверхкритическая область по давлению и\n"
    "      температуре, энтальпии или энтропии\n"
    "  mirelt-cli isobar p ЗНАЧЕНИЕ ОТ ДО ШАГ [параметры]\n"
    "      таблица изобары: строки point при этом давлении, температура от ОТ\n"
    "      до ДО с шагом ШАГ\n";

struct OptionLine {
  std::string_view option;  // empty: the description goes on
  std::string_view description;
};

struct OptionGroup {
  std::string_view title;
  std::vector<OptionLine> lines;
};

// Each line fits 80 columns: the widest option and its indent take 26.
const OptionGroup kOptionGroups[] = {
    {"Параметры (до или после аргументов, каждый не более одного раза):",
     {{"--unit ЕДИНИЦА", "единица известного свойства (для point — T, h"},
      {"", "или s, для isobar — температуры); по умолчанию"},
      {"", "первая из его единиц"},
      {"--p-unit ЕДИНИЦА", "для point и isobar: единица давления; по"},
      {"", "умолчанию МПа"},
      {"--system si|tech", "система единиц результатов, как в меню «Система"},
      {"", "единиц»: si — Интернациональная (по умолчанию),"},
      {"", "tech — Техническая"},
      {"--show КЛЮЧИ", "выводимые свойства (не для wet), ключи или"},
      {"", "названия через запятую; all в списке — все"},
      {"", "свойства; по умолчанию все, кроме только"},
      {"", "вычисляемых, для point — все его строки, для"},
      {"", "isobar — строки point, кроме p (температура —"},
      {"", "всегда первый столбец)"},
      {"--format text|csv|tsv", "вид вывода: столбцы, CSV или через табуляцию;"},
      {"", "по умолчанию text"},
      {"--no-header", "для table и isobar: без строки названий столбцов"},
      {"--precision full", "каждое значение кратчайшей записью, которая"},
      {"", "читается обратно в то же число (вместо цифр окна)"},
      {"--bom", "метка порядка байтов UTF-8 перед выводом csv или"},
      {"", "tsv, чтобы Excel прочел его как UTF-8"},
      {"--decimal-comma", "запятая как десятичный разделитель (в CSV поля"},
      {"", "тогда в кавычках и разделены ';')"},
      {"--mixture-unit ЕДИНИЦА", "для wet: единица H, S или V; по умолчанию"},
      {"", "единица системы «Интернациональная»"}}},
    {"СМЕСЬ (для wet, одно из):",
     {{"--dryness X", "степень сухости, от 0 до 1"},
      {"--enthalpy H", "энтальпия влажного пара"},
      {"--entropy S", "энтропия влажного пара"},
      {"--volume V", "удельный объем влажного пара"}}},
    {"Прочие параметры:",
     {{"-h, --help", "эта справка"},
      {"-V, --version", "версия программы"},
      {"--", "конец параметров, где бы он ни стоял: дальше"},
      {"", "только аргументы, даже если значение начинается"},
      {"", "с '-'"}}},
};

// Every group with its descriptions in one column, two blanks after the widest option.
std::string OptionsText() {
  std::vector<std::vector<std::string>> cells;
  for (const OptionGroup& group : kOptionGroups) {
    for (const OptionLine& line : group.lines) {
      cells.push_back({"  " + std::string(line.option), std::string(line.description)});
    }
  }
  const std::string aligned = AlignedColumns(cells, {false, false});
  std::string text;
  std::size_t at = 0;
  for (const OptionGroup& group : kOptionGroups) {
    text += std::string(group.title) + "\n";
    for (std::size_t i = 0; i < group.lines.size(); ++i) {
      const std::size_t end = aligned.find('\n', at) + 1;
      text += aligned.substr(at, end - at);
      at = end;
    }
  }
  return text;
}

constexpr std::string_view kValues =
    "\nЗначения читаются так же, как поле ввода главного окна; в единицах регистр\n"
    "букв не важен (мпа, MPA). В таблице не более 10 000 строк; значения вне\n"
    "допустимого диапазона пропускаются и называются в потоке ошибок. ОТ, ДО и ШАГ\n"
    "не длиннее 64 символов; в значениях таблицы не больше 15 цифр вместе со знаками\n"
    "после запятой.\n"
    "\nВ таблице isobar температуры вне IAPWS-IF97 при этом давлении пропускаются.\n"
    "Если изобара пересекает линию насыщения (давление ниже критического\n"
    "22,064 МПа, и температура насыщения Tₛ лежит от ОТ до ДО включительно), при Tₛ\n"
    "между строками воды и пара в ней две строки: кипящая вода и сухой насыщенный\n"
    "пар.\n";

constexpr std::string_view kExitStatus =
    "Код возврата: 0 — готово; 1 — значение не задано, не число или вне допустимого\n"
    "диапазона (в таблице — хотя бы одно) либо вывод не удалось записать; 2 — ошибка\n"
    "в командной строке или таблица, которую нельзя построить (шаг не больше нуля,\n"
    "начальное значение больше конечного, превышены ограничения таблицы).\n";

// One line for each property from `first` to before `end` in ResultPropertyList: its key,
// name and units, each unit with its ASCII twin when `twins` (the units that may be typed).
std::string PropertyLines(std::size_t first, std::size_t end, bool twins) {
  std::size_t keyWidth = 0;
  for (std::size_t i = first; i < end; ++i) {
    keyWidth = std::max(keyWidth, PropertyKey(static_cast<int>(i)).size());
  }
  std::string text;
  for (std::size_t i = first; i < end; ++i) {
    const PropertyEntry& entry = ResultPropertyList()[i];
    const std::string_view key = PropertyKey(static_cast<int>(i));
    text += "  " + std::string(key) + std::string(keyWidth + 2 - key.size(), ' ') + entry.Name;
    text += ":";
    std::vector<std::string> units;  // the volumes' SI and technical units are the same
    for (int unit = 1; unit <= entry.Object->UnitCount; ++unit) {
      const std::string& name = entry.Object->GetUnit(unit);
      if (std::ranges::find(units, name) != units.end()) continue;
      text += (units.empty() ? " " : ", ") + name;
      if (twins) text += " (" + std::string(AsciiTwin(name)) + ")";
      units.push_back(name);
    }
    text += "\n";
  }
  return text;
}

// The keys of point with the units each may be typed in, then the keys of its rows with
// their units in the systems si and tech.
std::string PointLines() {
  std::vector<std::vector<std::string>> typed;
  for (const auto& [key, quantity] :
       {std::pair{"p", StateQuantity::kPressure}, std::pair{"T", StateQuantity::kTemperature},
        std::pair{"h", StateQuantity::kEnthalpy}, std::pair{"s", StateQuantity::kEntropy}}) {
    std::string units;
    for (const std::string_view unit : QuantityUnits(quantity)) {
      units += (units.empty() ? " " : ", ") + std::string(unit) + " (" +
               std::string(AsciiTwin(unit)) + ")";
    }
    typed.push_back({"  " + std::string(key), std::string(QuantityName(quantity)) + ":" + units});
  }
  std::vector<std::vector<std::string>> rows;
  for (const std::string_view key : StateRowKeys()) {
    std::string line(StateRowName(key));
    std::vector<std::string_view> units;
    for (const int system : {0, 1}) {
      const std::string_view unit = StateRowUnit(key, system);
      if (!unit.empty() && std::ranges::find(units, unit) == units.end()) units.push_back(unit);
    }
    for (std::size_t i = 0; i < units.size(); ++i) {
      line += (i == 0 ? ": " : ", ") + std::string(units[i]);
    }
    rows.push_back({"  " + std::string(key), line});
  }
  return "\nДля point (ключ и значение, пары в любом порядке):\n" +
         AlignedColumns(typed, {false, false}) +
         "Строки point (ключи для --show; x только у влажного пара, cp, cv, w, mu, k,\n"
         "nu, a и pr только у однофазного состояния) и их единицы в системах si и tech:\n" +
         AlignedColumns(rows, {false, false});
}

}  // namespace

const std::string_view kVersionText = "mirelt-cli " MIRELT_VERSION;

std::string UnitNotOfferedMessage(std::string_view unit, std::string_view propertyName) {
  return "единица «" + std::string(unit) + "» не подходит для свойства «" +
         std::string(propertyName) + "»";
}

std::string OutputOnlyPropertyMessage(std::string_view propertyName) {
  return "свойство «" + std::string(propertyName) + "» нельзя задать: оно только вычисляется";
}

std::string OptionGivenTwiceMessage(std::string_view option) {
  return "параметр " + std::string(option) + " указан дважды";
}

std::string PointKeyTwiceMessage(std::string_view key) {
  return "величина " + std::string(key) + " указана дважды";
}

std::string MessageLine(std::string_view message, std::string_view where) {
  return "mirelt-cli: " + std::string(where) + std::string(message) + "\n";
}

std::string ExtrapolatedWarning(std::string_view where, char decimalSeparator) {
  return MessageLine(std::string("предупреждение: выше 623") + decimalSeparator +
                         "15 К свойства воды и пара экстраполированы, точность ниже",
                     where);
}

std::string TransportExtrapolatedWarning(char decimalSeparator, std::string_view where) {
  return MessageLine("предупреждение: " + TransportExtrapolatedNote(decimalSeparator), where);
}

std::string AcceptedRangeText(std::string_view from, std::string_view to, std::string_view unit) {
  return "допустимо: от " + std::string(from) + " до " + std::string(to) + " " + std::string(unit) +
         "\n";
}

std::string WriteFailedText(std::string_view reason) {
  return MessageLine("не удалось записать результат: " + std::string(reason));
}

std::string UsageErrorText(std::string_view message) {
  return MessageLine(message) + std::string(kUsage) + "Подробнее: mirelt-cli --help\n";
}

std::string HelpText() {
  return std::string(kUsage) + "\n" + OptionsText() +
         "\nСвойства (ключ или название) и их единицы (или их запись латиницей):\n" +
         PropertyLines(0, PropertyList->size(), true) +
         "\nТолько вычисляемые свойства (для --show) и их единицы в системах si и tech:\n" +
         PropertyLines(PropertyList->size(), ResultPropertyList().size(), false) + PointLines() +
         std::string(kValues) + "\n" + std::string(kExitStatus);
}

}  // namespace mirelt

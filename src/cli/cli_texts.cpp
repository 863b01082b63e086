#include "cli/cli_texts.h"

#include <algorithm>
#include <vector>

#include "cli/property_keys.h"
#include "properties/properties.h"

namespace mirelt {
namespace {

constexpr std::string_view kUsage =
    "Использование:\n"
    "  mirelt-cli state СВОЙСТВО ЗНАЧЕНИЕ [параметры]      одно вычисление, как в главном окне\n"
    "  mirelt-cli table СВОЙСТВО ОТ ДО ШАГ [параметры]     таблица по диапазону значений\n"
    "  mirelt-cli wet СВОЙСТВО ЗНАЧЕНИЕ СМЕСЬ [параметры]  влажный пар при этом давлении\n";

constexpr std::string_view kOptions =
    "Параметры (до или после аргументов, каждый не более одного раза):\n"
    "  --unit ЕДИНИЦА         единица известного свойства; по умолчанию первая из его единиц\n"
    "  --system si|tech       система единиц результатов: международная (si, по умолчанию)\n"
    "                         или техническая (tech)\n"
    "  --show КЛЮЧИ           выводимые свойства, ключи или названия через запятую;\n"
    "                         all в списке — все свойства; по умолчанию все, кроме\n"
    "                         только вычисляемых\n"
    "  --format text|csv|tsv  вид вывода: столбцы, CSV или через табуляцию; по умолчанию text\n"
    "  --decimal-comma        запятая как десятичный разделитель (в CSV поля тогда\n"
    "                         разделяет ';')\n"
    "СМЕСЬ (для wet, одно из):\n"
    "  --dryness X            степень сухости, от 0 до 1\n"
    "  --enthalpy H           энтальпия влажного пара\n"
    "  --entropy S            энтропия влажного пара\n"
    "  --volume V             удельный объем влажного пара\n"
    "  --mixture-unit ЕДИНИЦА единица H, S или V; по умолчанию международная\n"
    "  --help                 эта справка\n"
    "  --version              версия программы\n"
    "  --                     конец параметров: дальше только аргументы, даже если\n"
    "                         значение начинается с '-'\n";

constexpr std::string_view kValues =
    "\nЗначения читаются так же, как поле ввода главного окна. В таблице не более\n"
    "10 000 строк; значения вне допустимого диапазона пропускаются и называются в\n"
    "потоке ошибок. ОТ, ДО и ШАГ не длиннее 64 символов; в значениях таблицы не\n"
    "больше 15 цифр вместе со знаками после запятой.\n";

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

std::string WriteFailedText(std::string_view reason) {
  return "mirelt-cli: не удалось записать результат: " + std::string(reason) + "\n";
}

std::string UsageErrorText(std::string_view message) {
  return "mirelt-cli: " + std::string(message) + "\n" + std::string(kUsage) +
         "Подробнее: mirelt-cli --help\n";
}

std::string HelpText() {
  return std::string(kUsage) + "\n" + std::string(kOptions) +
         "\nСвойства (ключ или название) и их единицы (или их запись латиницей):\n" +
         PropertyLines(0, PropertyList->size(), true) +
         "\nТолько вычисляемые свойства (для --show) и их единицы в системах si и tech:\n" +
         PropertyLines(PropertyList->size(), ResultPropertyList().size(), false) +
         std::string(kValues) + "\n" + std::string(kExitStatus);
}

}  // namespace mirelt

#pragma once

// What mirelt-cli says to its user, in Russian like the windows.

#include <string>
#include <string_view>

namespace mirelt {

inline constexpr std::string_view kNoCommandMessage =
    "не указана команда: state, table, wet, point или isobar";
inline constexpr std::string_view kUnknownCommandMessage = "неизвестная команда: ";
inline constexpr std::string_view kMissingArgumentsMessage = "не хватает аргументов";
inline constexpr std::string_view kExtraArgumentMessage = "лишний аргумент: ";
inline constexpr std::string_view kUnknownOptionMessage = "неизвестный параметр: ";
inline constexpr std::string_view kMissingOptionValueMessage = "у параметра нет значения";
inline constexpr std::string_view kBadCommandLineMessage = "неверная командная строка";
inline constexpr std::string_view kUnknownPropertyMessage = "неизвестное свойство: ";
inline constexpr std::string_view kUnknownShownPropertyMessage = "неизвестное свойство в --show: ";
inline constexpr std::string_view kBadSystemMessage = "--system: ожидается si или tech";
inline constexpr std::string_view kOneMixtureValueMessage =
    "укажите одну величину смеси: --dryness, --enthalpy, --entropy или --volume";
inline constexpr std::string_view kMixtureOnlyForWetMessage =
    "величины смеси задаются только для команды wet";
inline constexpr std::string_view kBadFormatMessage = "--format: ожидается text, csv или tsv";
inline constexpr std::string_view kNoHeaderOnlyForTableMessage =
    "--no-header: только для команд table и isobar";
inline constexpr std::string_view kFullPrecision = "full";
inline constexpr std::string_view kBadPrecisionMessage = "--precision: ожидается full";
inline constexpr std::string_view kByteOrderMarkNotForTextMessage =
    "--bom: только для --format csv или tsv";
inline constexpr std::string_view kNothingShownMessage =
    "--show: кроме известного свойства выводить нечего";
inline constexpr std::string_view kShowNotForWetMessage =
    "--show: только для команд state, table, point и isobar";
inline constexpr std::string_view kPressureUnitOnlyForPointMessage =
    "--p-unit: только для команд point и isobar";
inline constexpr std::string_view kUnknownPointKeyMessage = "неизвестная величина для point: ";
inline constexpr std::string_view kNoPointPressureMessage = "для point не задано давление p";
inline constexpr std::string_view kNoIsobarPressureMessage = "для isobar не задано давление p";

// The second line under "Введенное выражение не число" when the text reads with the other
// decimal separator.
inline constexpr std::string_view kUsePointHint =
    "десятичный разделитель — точка; для запятой: --decimal-comma";
inline constexpr std::string_view kUseCommaHint =
    "десятичный разделитель — запятая; для точки: без --decimal-comma";

// A message line: "mirelt-cli: ", then `where` ("17: " for a value of a table, or nothing),
// then the message.
std::string MessageLine(std::string_view message, std::string_view where = "");
// "mirelt-cli: предупреждение: выше 623,15 К …", after `where` ("17: ") in a table, with the
// output's decimal separator.
std::string ExtrapolatedWarning(std::string_view where, char decimalSeparator);
// "mirelt-cli: предупреждение: выше 1173,15 К вязкость и теплопроводность …", after `where`
// ("1200: ") in a table, with the output's decimal separator.
std::string TransportExtrapolatedWarning(char decimalSeparator, std::string_view where = "");
// The second line under a value out of range: "допустимо: от FROM до TO UNIT".
std::string AcceptedRangeText(std::string_view from, std::string_view to, std::string_view unit);

// "единица «UNIT» не подходит для свойства «NAME»" (or for a quantity of the mixture)
std::string UnitNotOfferedMessage(std::string_view unit, std::string_view propertyName);
// "свойство «NAME» нельзя задать: оно только вычисляется"
std::string OutputOnlyPropertyMessage(std::string_view propertyName);
// "параметр --OPTION указан дважды"
std::string OptionGivenTwiceMessage(std::string_view option);
// "величина KEY указана дважды", of the keys of point
std::string PointKeyTwiceMessage(std::string_view key);
// The line that says why the output could not be written.
std::string WriteFailedText(std::string_view reason);

// A usage error: the message, then the short usage.
std::string UsageErrorText(std::string_view message);
// --help: the usage, the options, and the properties with their keys and units. Needs the
// property objects.
std::string HelpText();
extern const std::string_view kVersionText;

}  // namespace mirelt

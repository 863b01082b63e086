#pragma once

// What mirelt-cli says to its user, in Russian like the windows.

#include <string>
#include <string_view>

namespace mirelt {

inline constexpr std::string_view kNoCommandMessage = "не указана команда: state, table или wet";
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
inline constexpr std::string_view kExtrapolatedWarning =
    "предупреждение: выше 623,15 К свойства воды и пара экстраполированы, точность ниже";
inline constexpr std::string_view kBadFormatMessage = "--format: ожидается text, csv или tsv";

// "единица «UNIT» не подходит для свойства «NAME»" (or for a quantity of the mixture)
std::string UnitNotOfferedMessage(std::string_view unit, std::string_view propertyName);
// "свойство «NAME» нельзя задать: оно только вычисляется"
std::string OutputOnlyPropertyMessage(std::string_view propertyName);
// "параметр --OPTION указан дважды"
std::string OptionGivenTwiceMessage(std::string_view option);
// The line that says why the output could not be written.
std::string WriteFailedText(std::string_view reason);

// A usage error: the message, then the short usage.
std::string UsageErrorText(std::string_view message);
// --help: the usage, the options, and the properties with their keys and units. Needs the
// property objects.
std::string HelpText();
extern const std::string_view kVersionText;

}  // namespace mirelt

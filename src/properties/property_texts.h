#pragma once

// The names of the nine properties and of their units, as the user sees and the settings
// compare them (byte for byte: the "К" of kelvin and the "С" of "°С" are Cyrillic letters).

#include <string_view>

namespace mirelt {

inline constexpr std::string_view kPressureName = "Давление";
inline constexpr std::string_view kTemperatureName = "Температура";
inline constexpr std::string_view kEnthalpyBWName = "Энтальпия воды";
inline constexpr std::string_view kEnthalpySSName = "Энтальпия пара";
inline constexpr std::string_view kEntropyBWName = "Энтропия воды";
inline constexpr std::string_view kEntropySSName = "Энтропия пара";
inline constexpr std::string_view kVolumeBWName = "Удельный объем воды";
inline constexpr std::string_view kVolumeSSName = "Удельный объем пара";
inline constexpr std::string_view kLatentHeatName = "Теплота парообразования";

inline constexpr std::string_view kUnitMPa = "МПа";         // MPa
inline constexpr std::string_view kUnitAtm = "атм.";        // technical atmosphere, 0.0980665 MPa
inline constexpr std::string_view kUnitPa = "Па";           // Pa
inline constexpr std::string_view kUnitBar = "Бар";         // bar
inline constexpr std::string_view kUnitKelvin = "К";        // K (Cyrillic Ka)
inline constexpr std::string_view kUnitCelsius = "°С";      // °C (Cyrillic Es)
inline constexpr std::string_view kUnitKJPerKg = "кДж/кг";  // kJ/kg
inline constexpr std::string_view kUnitKcalPerKg = "ккал/кг";        // kcal/kg
inline constexpr std::string_view kUnitKJPerKgK = "кДж/(кг·К)";      // kJ/(kg·K)
inline constexpr std::string_view kUnitKcalPerKgC = "ккал/(кг·°С)";  // kcal/(kg·°C)
inline constexpr std::string_view kUnitM3PerKg = "куб.м/кг";         // m³/kg
inline constexpr std::string_view kUnitCm3PerG = "куб.см/г";         // cm³/g

}  // namespace mirelt

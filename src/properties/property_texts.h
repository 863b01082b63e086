#pragma once

// The names of the properties and of their units, as the user sees and the settings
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

// Computed for the results only, never the known property.
inline constexpr std::string_view kWeightBWName = "Удельный вес воды";
inline constexpr std::string_view kWeightSSName = "Удельный вес пара";
inline constexpr std::string_view kConductivityBWName = "Теплопроводность воды";
inline constexpr std::string_view kConductivitySSName = "Теплопроводность пара";
inline constexpr std::string_view kViscosityBWName = "Вязкость воды";
inline constexpr std::string_view kViscositySSName = "Вязкость пара";
inline constexpr std::string_view kHeatCapacityBWName = "Теплоемкость воды";
// Isobaric, as the heat capacity of water: "Изобарная теплоемкость пара" does not fit the
// name column of the results.
inline constexpr std::string_view kIsobaricHeatCapacitySSName = "Теплоемкость пара";
inline constexpr std::string_view kIsochoricHeatCapacitySSName = "Изохорная теплоемкость пара";
inline constexpr std::string_view kSurfaceTensionName = "Поверхностное натяжение";

inline constexpr std::string_view kUnitMPa = "МПа";         // MPa
inline constexpr std::string_view kUnitAtm = "атм.";        // technical atmosphere, 0.0980665 MPa
inline constexpr std::string_view kUnitPa = "Па";           // Pa
inline constexpr std::string_view kUnitBar = "Бар";         // bar
inline constexpr std::string_view kUnitKelvin = "К";        // K (Cyrillic Ka)
inline constexpr std::string_view kUnitCelsius = "°С";      // °C (Cyrillic Es)
inline constexpr std::string_view kUnitKJPerKg = "кДж/кг";  // kJ/kg
inline constexpr std::string_view kUnitKcalPerKg = "ккал/кг";         // kcal/kg
inline constexpr std::string_view kUnitKJPerKgK = "кДж/(кг·К)";       // kJ/(kg·K)
inline constexpr std::string_view kUnitKcalPerKgC = "ккал/(кг·°С)";   // kcal/(kg·°C)
inline constexpr std::string_view kUnitM3PerKg = "куб.м/кг";          // m³/kg
inline constexpr std::string_view kUnitCm3PerG = "куб.см/г";          // cm³/g
inline constexpr std::string_view kUnitNPerM3 = "Н/куб.м";            // N/m³
inline constexpr std::string_view kUnitKgfPerM3 = "кгс/куб.м";        // kgf/m³
inline constexpr std::string_view kUnitWPerMK = "Вт/(м·К)";           // W/(m·K)
inline constexpr std::string_view kUnitKcalPerMHC = "ккал/(м·ч·°С)";  // kcal/(m·h·°C)
inline constexpr std::string_view kUnitMicroPaS = "мкПа·с";           // μPa·s
inline constexpr std::string_view kUnitKgfSPerM2 = "кгс·с/кв.м";      // kgf·s/m²
inline constexpr std::string_view kUnitNPerM = "Н/м";                 // N/m
inline constexpr std::string_view kUnitKgfPerM = "кгс/м";             // kgf/m

}  // namespace mirelt

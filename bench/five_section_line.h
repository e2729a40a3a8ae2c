#pragma once

// The line whose report the benchmarks make: five sections of every kind, an automatic circuit
// breaker at the end. Written as tarvin-calc reads it, with the decimal comma.
namespace tarvin::bench {

inline constexpr const char* kFiveSectionLine = R"({
  "transformer": {"power": "630", "voltage": "6-10", "connection": "Y/Y0"},
  "arc_resistance": "15",
  "sections": [
    {"kind": "Кабель с ПВХ изоляцией", "material": "Алюминий", "length": "120", "phase": "240", "neutral": "120"},
    {"kind": "Кабель с бумажной изоляцией", "material": "Медь", "length": "80", "phase": "95", "neutral": "50"},
    {"kind": "Неизолированный провод", "material": "Алюминий", "length": "300", "phase": "70", "neutral": "50"},
    {"kind": "Шина", "material": "Медь", "length": "12", "phase": "60х6", "neutral": "40х4"},
    {"kind": "Кабель с ПВХ изоляцией", "material": "Медь", "length": "40,5", "phase": "16", "neutral": "10"}],
  "device": {"kind": "Автомат. выкл.", "rated": "100", "safety": "1.20", "multiple": "5 - В"}})";

} // namespace tarvin::bench

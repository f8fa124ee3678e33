#pragma once

// The country-to-operator table as compiled into the program (UTF-8 literals); TCarrierTable converts it.
// One row per country, one after the other: the country name, its operator entries, then a null pointer.
namespace CarrierTableData {
extern const char *const rows[];
extern const int rowTextCount; // number of elements of rows, null pointers included
} // namespace CarrierTableData

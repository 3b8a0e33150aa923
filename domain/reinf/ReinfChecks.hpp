#pragma once
#include <initializer_list>
#include <string>

// The small tests the EFD-Reinf validations share.
namespace TReinfChecks {

// Empty once the characters up to the blank (controls and spaces) are cut from both ends.
bool Blank(const std::string& AText);
// AValue is one of AAllowed; the no-value integer is none of them.
bool OneOf(int AValue, std::initializer_list<int> AAllowed);
// A CPF or CNPJ, trimmed; a mask around the digits is allowed.
bool ValidCPF(const std::string& AText);
bool ValidCNPJ(const std::string& AText);

}  // namespace TReinfChecks

#pragma once
#include <string>
#include <string_view>

// Display masks for documents, phones, dates, hours and amounts, in the pt-BR forms the
// front-end and the reports show.
namespace TLibFunctions {

enum class TPMascaras {
    M_TELEFONE,
    M_CPF_CNPJ,
    M_CEP,
    M_CNS,
    M_NUMEROS,
    M_MM_YYYY,
    M_HORA,
    M_DATA,
    M_HORA_H,
    M_NUMERIC,
    M_SIGTAP,
    M_PCASP
};

// The value in the mask's form. In a pattern "9" stands for a digit of the value and every
// other character is inserted; a value longer than its pattern is cut. M_NUMERIC writes the
// digits as an amount with ADecimals decimals ("123456" gives "1.234,56"); M_HORA writes
// "930" as "9:30"; M_PCASP writes a PCASP account as the national chart dots it, five digits
// one by one and two pairs ("11111190000" is "1.1.1.1.1.19.00"), a state's further levels in
// pairs only when one is not zero, and leaves a code that is not all digits (already dotted) as
// it stands. A blank value gives empty text.
std::string Set_Mascara(std::string_view AValue, TPMascaras AMask, int ADecimals);
// As above with 2 decimals, for values of more than one character (any value for M_NUMEROS);
// empty text otherwise, and instead of any failure.
std::string Set_Mascara(std::string_view AValue, TPMascaras AMask);

}  // namespace TLibFunctions

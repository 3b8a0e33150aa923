/*
 * Decides whether an account code can take postings in an exercise, by looking it up in the PCASP
 * chart. Refusal is the entry for the registers: it trims the code, asks Kind and turns the answer
 * into a message, empty when the account is accepted. Kind searches for the code padded to the
 * chart's length and for its bare digits.
 */
#include "domain/registers/PcaspAccountCheck.hpp"

#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/Connection.hpp"

namespace {

// The code without its dots, as typed otherwise.
std::string Digits(const std::string& ACode) {
    std::string code;
    for (const char c : TAscii::Trim(ACode))
        if (c != '.')
            code += c;
    return code;
}

}  // namespace

std::string TPcaspAccountCheck::ChartCode(const std::string& ACode) {
    std::string code = Digits(ACode);
    if (!code.empty() && code.size() < 11)
        code.append(11 - code.size(), '0');
    return code;
}

TPcaspAccountCheck::TKind TPcaspAccountCheck::Kind(IConnection& AConnection,
                                                   const std::string& ACode, int AExercicio) {
    // The chart holds each account once per state version: only the installation's is read.
    auto account = AConnection.GetDataSet(
        "SELECT FIRST 1 P.TIPO FROM PLANO_CONTASPCASP P"
        " WHERE P.ETCE_CODIGO IN (:CODIGO, :DIGITOS) AND P.VERSAO_ESTADO = :VERSAO"
        " AND P.EXE_ANO = IIF(EXISTS(SELECT 1 FROM PLANO_CONTASPCASP Q WHERE Q.EXE_ANO = :EXE"
        "   AND Q.VERSAO_ESTADO = :VERSAO), :EXE, 9999)",
        false);
    // The code in the chart's form, or its digits as they stand where a chart keeps them so.
    account->addParameter("CODIGO", ChartCode(ACode))
        .addParameter("DIGITOS", Digits(ACode))
        .addParameter("VERSAO", TLibFunctions::getVersaoEstado())
        .addParameter("EXE", AExercicio)
        .open();
    // No row means that neither form of the code is in the chart that was read, whether the
    // exercise's own or 9999.
    TClientDataSet& row = account->DataSet();
    if (row.IsEmpty())
        return TKind::Absent;
    row.First();
    const TFieldValue tipo = row.ValueByName("TIPO");
    // Only an S marks a synthetic account; a null or any other TIPO counts as analytic.
    const bool synthetic = !tipo.IsNull() && TAscii::Upper(TAscii::Trim(tipo.AsString())) == "S";
    return synthetic ? TKind::Synthetic : TKind::Analytic;
}

std::string TPcaspAccountCheck::Refusal(IConnection& AConnection, const std::string& ACode,
                                        int AExercicio) {
    // Trimmed but still dotted, so the message shows the code as the user knows it.
    const std::string code = TAscii::Trim(ACode);
    if (code.empty())
        return {};
    const std::string exercise = std::to_string(AExercicio);
    switch (Kind(AConnection, code, AExercicio)) {
    case TKind::Analytic: return {};
    case TKind::Synthetic:
        return "A conta PCASP " + code +
               " é sintética: informe uma conta analítica do plano de contas do exercício " +
               exercise + ".";
    case TKind::Absent:
        break;
    }
    // Reached only for Absent, since the other two kinds return inside the switch.
    return "A conta PCASP " + code + " não foi encontrada no plano de contas do exercício " +
           exercise + ".";
}

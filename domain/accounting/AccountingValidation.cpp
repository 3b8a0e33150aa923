#include "domain/accounting/AccountingValidation.hpp"

#include <cstdlib>

#include "framework/Documents.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/TextHelpers.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/HorseRequest.hpp"

namespace {

std::string ReplaceAll(std::string AText, const std::string& AFrom, const std::string& ATo) {
    if (AFrom.empty())
        return AText;
    for (size_t pos = AText.find(AFrom); pos != std::string::npos;
         pos = AText.find(AFrom, pos + ATo.size()))
        AText.replace(pos, AFrom.size(), ATo);
    return AText;
}

std::string Trimmed(const std::string& AText) {
    size_t first = 0, last = AText.size();
    while (first < last && static_cast<unsigned char>(AText[first]) <= ' ') ++first;
    while (last > first && static_cast<unsigned char>(AText[last - 1]) <= ' ') --last;
    return AText.substr(first, last - first);
}

// The check digit of the first ACount digits of ADigits under the weights that start at
// AFirstWeight, go down to 2 and, for a CNPJ, start again at 9.
int CheckDigit(const std::string& ADigits, size_t ACount, int AFirstWeight) {
    int sum = 0, weight = AFirstWeight;
    for (size_t i = 0; i < ACount; ++i) {
        sum += (ADigits[i] - '0') * weight;
        weight = weight == 2 ? 9 : weight - 1;
    }
    const int rest = sum % 11;
    return rest < 2 ? 0 : 11 - rest;
}

// A CPF (ALength 11) or CNPJ (14). The weights of a CPF run from 10 (11) down to 2 without
// wrapping, those of a CNPJ from 5 (6) down to 2 and then from 9.
bool ValidDocument(const std::string& ANum, size_t ALength, int AFirstWeight) {
    std::string digits = TLibValidaChecks::TrimStr(ANum, true);
    digits = TLibValidaChecks::LPad(digits, static_cast<int>(ALength), '0');
    if (TLibValidaChecks::Verifica_NumRepetidos(digits, static_cast<int>(digits.size())))
        return false;
    const size_t body = ALength - 2;
    return CheckDigit(digits, body, AFirstWeight) == digits[body] - '0' &&
           CheckDigit(digits, body + 1, AFirstWeight + 1) == digits[body + 1] - '0';
}

const char* const kExceptionNames[] = {
    "TBO_DESP_ATUALIZA_RAZAO", "FINANCEIRO", "CON_CONTA_CORRENTE_FONTE_AD0",
    "CON_CONTRATO_DOTACAO", "CON_EMPENHO_FONTE_BD0", "CON_EMPENHO_FONTE_VERIF_VAL",
    "CON_EMPENHO_RESTOS_BU0", "CON_EMPENHO_RESTOS_FONTE_BD0", "CON_EMPENHO_RESTO_FON_VERIF_VAL",
    "CON_LANC_MOV_EXTRA_RECEITA", "CON_LIQUIDACAO_FONTE_VERSALDO", "CON_LIQUIDACAO_ITENS_FIN",
    "CON_LQD_RESTOS_FONTE_VERSALDO", "Con_Liquidacao_Restos_Bu0", "CON_PAGAMENTO_FONTE_SALDO",
    "Con_Pag_Restos_Fonte_Saldo", "CON_PAG_R_ANUL_FONTE_SALDO", "CON_PROVISOESPERDAS_DADOS",
    "CON_RPPS_VALOR_DEV_PG_BIUD0", "CON_SALDO_BLOQUEADO_AI", "CON_SALDO_BLOQUEADO_AUTO_INC",
    "CON_SYS_USERS", "TBO_ORGAO"};

const char* const kMonthNames[] = {"JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",
                                   "MAIO",    "JUNHO",     "JULHO",    "AGOSTO",
                                   "SETEMBRO", "OUTUBRO",  "NOVEMBRO", "DEZEMBRO"};

bool RestosRowExists(IConnection& AConnection, const std::string& AExerciseCondition,
                     int AEmpenho, int AAno, int AEntidade, int AExercicio) {
    auto dataSet = AConnection.GetDataSet(
        "SELECT EMP_N_EMPENHO, EMP_ANO, EXE_ANO FROM CON_EMPENHO_RESTOS"
        " WHERE EMP_N_EMPENHO = :EMP AND EMP_ANO = :ANO AND ENT_CODIGO = :ENT AND EXE_ANO " +
            AExerciseCondition + " :EXE",
        false);
    dataSet->addParameter("EMP", static_cast<int64_t>(AEmpenho))
        .addParameter("ANO", static_cast<int64_t>(AAno))
        .addParameter("ENT", static_cast<int64_t>(AEntidade))
        .addParameter("EXE", static_cast<int64_t>(AExercicio))
        .open();
    return !dataSet->DataSet().IsEmpty();
}

}  // namespace

bool TLibValidaChecks::verifica_protocolo(const std::string& ATabela, const std::string& AFiltro,
                                          const std::string& Aanulacao,
                                          IConnection& Aconnection) {
    if (ATabela.empty())
        return true;
    const std::string filtro = ReplaceAll(AFiltro, ">", " ");
    const std::string column = "protocolo" + Aanulacao;
    try {
        auto dataSet = Aconnection.GetDataSet("SELECT " + column + " FROM " + ATabela +
                                              " WHERE coalesce(" + column + ",'') <> '' " +
                                              filtro);
        TClientDataSet& rows = dataSet->DataSet();
        if (rows.IsEmpty())
            return true;
        rows.First();
        return Trimmed(rows.ValueByName(column).AsString()).empty();
    } catch (const std::exception&) {
        // A table or filter the database refuses counts as sent: the caller refuses the change.
        return false;
    }
}

bool TLibValidaChecks::VerificaTemEmpenhoTransportadoRestos(int AEmpenho, int AAno,
                                                            IConnection& Aconnection,
                                                            THorseRequest& req) {
    TKvDadosCompetencia context = ContextOf(req);
    return RestosRowExists(Aconnection, ">", AEmpenho, AAno, context.entidade,
                           context.exercicio);
}

bool TLibValidaChecks::VerificaTemEmpenhoTransportadoRestosNoExercicio(
    int AEmpenho, int AAno, IConnection& Aconnection, TRequestContent& req, int Aentcodigo) {
    TKvDadosCompetencia context = ContextOf(req);
    const int entidade = Aentcodigo < 1 ? context.entidade : Aentcodigo;
    return RestosRowExists(Aconnection, "=", AEmpenho, AAno, entidade, context.exercicio);
}

int TLibValidaChecks::VerificaStatusReinf(int aCredor, const std::string& competencia,
                                          THorseRequest& req) {
    auto connection = TLibFunctionsDatabase::newConnection(req);
    return StatusReinfOn(*connection, aCredor, competencia);
}

int TLibValidaChecks::StatusReinfOn(IConnection& Aconnection, int aCredor,
                                    const std::string& competencia) {
    auto event = [](const char* ATable, const char* APessoa) {
        return std::string(" SELECT FIRST 1 EVT.STATUS FROM ") + ATable +
               " EVT JOIN CON_CREDOR CR ON (EVT.CRE_CODIGO = CR.CRE_CODIGO)"
               " WHERE EVT.EVE_PERAPUR >= :PERAPUR AND CR.CRE_PESSOA = '" +
               APessoa + "' AND EVT.CRE_CODIGO = :CREDOR";
    };
    auto dataSet = Aconnection.GetDataSet(" SELECT FIRST 1 STATUS FROM (" +
                                              event("REINF_R4010", "F") + " UNION ALL" +
                                              event("REINF_R4020", "J") + ")",
                                          false);
    dataSet->addParameter("PERAPUR", competencia)
        .addParameter("CREDOR", static_cast<int64_t>(aCredor))
        .open();
    TClientDataSet& rows = dataSet->DataSet();
    if (rows.IsEmpty())
        return 0;
    rows.First();
    const TFieldValue status = rows.ValueByName("STATUS");
    return status.IsNull() ? 0 : static_cast<int>(status.AsInteger());
}

bool TLibValidaChecks::ReinfFiltroByStatus(int aStatus, bool AInserir) {
    const int thousands = (aStatus / 1000) * 1000;
    const int hundreds = ((aStatus - thousands) / 100) * 100;
    const int last = aStatus - thousands - hundreds;
    if (last == 9 || last == 70 || last == 90 || last == 91)
        return true;
    return AInserir ? last == 0 : last == 92;
}

void TLibValidaChecks::FiltroNaturezaDespesa(IConnection& Aconnection, int natdesp1,
                                             int natdesp2, std::string& Nat_Desp1,
                                             std::string& Nat_Desp2) {
    Nat_Desp1 = "0";
    Nat_Desp2 = "z";
    auto dataSet = Aconnection.GetDataSet(
        "SELECT CAT_CODREDUZIDO, CAT_CATECONOMICA || '.' || CAT_SUBCATECONOMICA || '.' ||"
        " CAT_ELEMENTO || '.' || CAT_SUBELEMENTO || '.' || CAT_ITEM || '.' || CAT_SUBITEM"
        " NATUREZA_DESPESA FROM TI_CATEGORIA WHERE CAT_CODREDUZIDO IN (:NAT1, :NAT2)",
        false);
    dataSet->addParameter("NAT1", static_cast<int64_t>(natdesp1))
        .addParameter("NAT2", static_cast<int64_t>(natdesp2))
        .open();
    TClientDataSet& rows = dataSet->DataSet();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const int64_t code = rows.ValueByName("CAT_CODREDUZIDO").AsInteger();
        const std::string nature = rows.ValueByName("NATUREZA_DESPESA").AsString();
        if (code == natdesp1)
            Nat_Desp1 = nature;
        if (code == natdesp2)
            Nat_Desp2 = nature;
    }
}

std::string TLibValidaChecks::retornoMensagem(const std::string& Amensagem) {
    std::string message = Amensagem;
    for (const char* name : kExceptionNames)
        message = ReplaceAll(message, std::string("EXCESSAO_FIREBIRD\r\n") + name + " - ", "");
    return message;
}

bool TLibValidaChecks::cpf(const std::string& num) { return ValidDocument(num, 11, 10); }

bool TLibValidaChecks::cnpj(const std::string& num) { return ValidDocument(num, 14, 5); }

bool TLibValidaChecks::Verifica_NumRepetidos(const std::string& num, int Qtde) {
    return TLibFunctions::Verifica_NumRepetidos(num, Qtde);
}

std::string TLibValidaChecks::TrimStr(const std::string& texto, bool SomenteDigitos) {
    return TLibFunctions::TrimStr(texto, SomenteDigitos);
}

bool TLibValidaChecks::ContainsString(const std::string& ASource,
                                      const std::vector<std::string>& aList, bool AForceUpper) {
    if (!AForceUpper)
        return TLibFunctions::ContainsString(ASource, aList, false);
    // Upper case of the accented letters as well, so "ação" is found in "LIQUIDAÇÃO".
    std::vector<std::string> upper;
    upper.reserve(aList.size());
    for (const std::string& item : aList) upper.push_back(TLibFunctions::UpperCaseMesmo(item));
    return TLibFunctions::ContainsString(TLibFunctions::UpperCaseMesmo(ASource), upper, false);
}

std::string TLibValidaChecks::ClearHistorico(const std::string& historico) {
    std::string result;
    result.reserve(historico.size());
    for (char c : historico)
        if (c != '\r' && c != '\n')
            result += c;
    return result;
}

std::string TLibValidaChecks::TiraPontoTrocaVirgula(const std::string& valor) {
    std::string result;
    result.reserve(valor.size());
    for (char c : valor) {
        if (c == '.')
            continue;
        result += c == ',' ? '.' : c;
    }
    return result;
}

std::string TLibValidaChecks::LPad(const std::string& value, int Tamanho, char caractere) {
    return TLibFunctions::LPad(value, Tamanho, caractere);
}

std::string TLibValidaChecks::RPad(const std::string& value, int Tamanho, char caractere) {
    return TLibFunctions::RPad(value, Tamanho, std::string(1, caractere));
}

std::string TLibValidaChecks::Periodo1ano(int mes, int ano) {
    int startMonth = mes - 11, startYear = ano;
    if (startMonth < 1) {
        startMonth += 12;
        --startYear;
    }
    return std::string(kMonthNames[startMonth - 1]) + "/" + std::to_string(startYear) + " - " +
           kMonthNames[mes - 1] + "/" + std::to_string(ano);
}

char TLibValidaChecks::GetWindowsDrive() {
    for (const char* name : {"SystemRoot", "WINDIR"}) {
        const char* folder = std::getenv(name);
        if (folder && folder[0] != '\0' && folder[1] == ':')
            return folder[0];
    }
    return '\0';
}

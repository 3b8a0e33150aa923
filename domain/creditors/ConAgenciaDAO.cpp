#include "domain/creditors/ConAgenciaDAO.hpp"
#include "domain/creditors/CreditorValues.hpp"

#include <stdexcept>

#include "domain/creditors/RegisterListRead.hpp"
#include "framework/Ascii.hpp"
#include "framework/Numbering.hpp"
#include "framework/ReferenceCheck.hpp"
#include "server/core/KvDadosCompetencia.hpp"

const TModelTable& TConAgencia::ModelTable() {
    using T = TConAgencia;
    static const TModelTable table = MakeModelTable<T>(
        "TConAgencia", std::nullopt, std::nullopt,
        {JsonField(&T::Fage_agencia, "age_agencia", "ageAgencia"),
         JsonField(&T::Fage_ano, "age_ano", "ageAno"),
         JsonField(&T::Fage_codigo, "age_codigo", "ageCodigo"),
         JsonField(&T::Fage_mes, "age_mes", "ageMes"),
         JsonField(&T::Fage_nome, "age_nome", "ageNome"),
         JsonField(&T::Fban_codigo, "ban_codigo", "banCodigo"),
         JsonField(&T::Fdatamod, "datamod", "datamod"),
         JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Ffebraban, "febraban", "febraban"),
         JsonField(&T::Fban_nome, "ban_nome", "banNome"),
         JsonField(&T::Fage_digito, "age_digito", "ageDigito"),
         JsonField(&T::Fenviar_planejamento, "enviar_planejamento", "enviarPlanejamento")});
    return table;
}

namespace ConAgenciaDAODetail {

// The number without separators, then split into the number and its last character (a number
// of one character lists an empty number and that character as the digit). An agency lists
// with its bank: one whose bank row is missing (or that names none) is not listed.
const char* const kSelect =
    "SELECT AGE_CODIGO,"
    " IIF(CHAR_LENGTH(AGE_AGENCIA) > 0, LEFT(AGE_AGENCIA, CHAR_LENGTH(AGE_AGENCIA) - 1),"
    " AGE_AGENCIA) AGE_AGENCIA,"
    " RIGHT(AGE_AGENCIA, 1) AS AGE_DIGITO, AGE_NOME, BAN_CODIGO, AGE_MES, AGE_ANO, USUARIO,"
    " DATAMOD, FEBRABAN, BAN_NOME, ENVIAR_PLANEJAMENTO FROM ("
    " SELECT A.AGE_CODIGO, REPLACE(REPLACE(A.AGE_AGENCIA, '.', ''), '-', '') AGE_AGENCIA,"
    " A.AGE_NOME, A.BAN_CODIGO, A.AGE_MES, A.AGE_ANO, A.USUARIO, A.DATAMOD, B.FEBRABAN,"
    " B.BAN_NOME, IIF(COALESCE(A.AGE_ANO, 0) > 0, TRUE, FALSE) ENVIAR_PLANEJAMENTO"
    " FROM CON_AGENCIA A JOIN CON_BANCO B ON (A.BAN_CODIGO = B.BAN_CODIGO)) AG";

const char* const kColumns =
    "AGE_CODIGO, AGE_AGENCIA, AGE_NOME, BAN_CODIGO, AGE_MES, AGE_ANO,"
    " USUARIO, DATAMOD";

// The number as stored: the readers of CON_AGENCIA take AGE_AGENCIA as the number with its
// check digit. A number typed with its digit after a "-" keeps it; one typed without it gets
// the digit of the form after a "-", so that "1234" with the digit "5" stores "1234-5" and
// lists as 1234 and 5.
std::string StoredNumber(const TConAgencia& AAgencia) {
    const std::string number = AAgencia.Fage_agencia;
    const std::string digit = TAscii::Trim(AAgencia.Fage_digito);
    if (number.empty() || digit.empty() || number.find('-') != std::string::npos) return number;
    return TAscii::Trim(number) + "-" + digit;
}

}  // namespace ConAgenciaDAODetail

std::shared_ptr<TConAgenciasList> TConAgenciaDAO::getConAgencia(TRequestRef Req) {
    return TRegisterListRead::Read<TConAgencia>(Req, FConnection, ConAgenciaDAODetail::kSelect,
                                                "conAgencias",
                                                TRegisterListRead::TListPaging::Paged);
}

TConAgencia& TConAgenciaDAO::AppendEditRecord(TConAgencia& AConAgencia,
                                              TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req) {
    using namespace ConAgenciaDAODetail;
    TKvDadosCompetencia dados = ContextOf(Req);
    const auto store = [&](const std::string& ASql, int ACode) {
        FConnection.ExecuteSql(
            ASql, {ACode, TFieldValue::TextOrNull(StoredNumber(AConAgencia)),
                   TFieldValue::TextOrNull(AConAgencia.Fage_nome),
                   TCreditorValues::NoneAtZero(AConAgencia.Fban_codigo),
                   TCreditorValues::NoneAtZero(AConAgencia.Fage_mes),
                   TCreditorValues::NoneAtZero(AConAgencia.Fage_ano), dados.idusuario});
    };
    const std::string columns = kColumns;
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost) {
        // A plain INSERT: the key refuses a code that a concurrent insert took meanwhile, and
        // the next one is tried, so a new agency never overwrites another.
        AConAgencia.Fage_codigo = TNumbering::InsertWithNextNumber(
            FConnection, "CON_AGENCIA", "AGE_CODIGO", [&](int ACode) {
                store("INSERT INTO CON_AGENCIA (" + columns +
                          ") VALUES (?, ?, ?, ?, ?, ?, ?, CURRENT_DATE)",
                      ACode);
            });
    } else {
        store("UPDATE OR INSERT INTO CON_AGENCIA (" + columns +
                  ") VALUES (?, ?, ?, ?, ?, ?, ?, CURRENT_DATE) MATCHING (AGE_CODIGO)",
              AConAgencia.Fage_codigo);
    }
    return AConAgencia;
}

bool TConAgenciaDAO::DeleteRecordById(int Aid) {
    return FConnection.ExecuteSql("DELETE FROM CON_AGENCIA WHERE AGE_CODIGO = ?", {Aid}) > 0;
}

bool TConAgenciaDAO::VerificaExisteAgencia(int Aid, const std::string& AageAgencia) {
    auto found = FConnection.GetDataSet(
        "SELECT FIRST 1 AGE_CODIGO FROM CON_AGENCIA WHERE AGE_CODIGO <> :CODIGO"
        " AND AGE_AGENCIA = :AGENCIA",
        false);
    found->addParameter("CODIGO", Aid).addParameter("AGENCIA", AageAgencia).open();
    return !found->DataSet().IsEmpty();
}

TReturnError TConAgenciaDAO::VerificaExclusaoAGencia(int Aid) {
    return TReferenceCheck::Check(
        FConnection,
        {{"SELECT FIRST 1 1 FROM CON_CONTA_CORRENTE WHERE AGE_CODIGO = :ID",
          "O Sistema não pode permitir a exclusão do registro porque está vinculado na conta "
          "corrente."},
         {"SELECT FIRST 1 1 FROM CON_CREDOR_CONTA_CORRENTE WHERE AGE_CODIGO = :ID",
          "O Sistema não pode permitir a exclusão do registro porque está vinculado na conta "
          "corrente do credor."}},
        Aid);
}

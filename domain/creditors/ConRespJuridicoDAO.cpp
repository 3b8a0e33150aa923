/*
 * Stores and reads the legal officers and the links that tie them to entities. The model tables
 * pair members with columns and JSON names, while the saves go through hand-kept column lists
 * whose values are bound by position. FromJson and Marshal add the "entidades" list that the
 * inherited table does not hold. A new row gets its number from TNumbering, which calls back with
 * a number to try; an edit writes under the number in the model. Deleting an officer here does not
 * touch its links, so callers remove those first with DeleteRecordByRespJuridico.
 */
#include "domain/creditors/CreditorValues.hpp"
#include "domain/creditors/ConRespJuridicoDAO.hpp"

#include <stdexcept>

#include "domain/creditors/RegisterListRead.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/Numbering.hpp"

const TModelTable& TConRespJuridico::ModelTable() {
    using T = TConRespJuridico;
    // Built once, on the first call, and shared afterwards. The text columns come from the macro
    // lists: X(con_nome, "conNome") expands to JsonField(&T::Fcon_nome, "con_nome", "conNome")
    // with a trailing comma, which is why no comma stands between the lists and the next entry.
    static const TModelTable table = MakeModelTable<T>(
        "TConRespJuridico", std::nullopt, std::nullopt,
        {JsonField(&T::Fcon_codigo, "con_codigo", "conCodigo"),
#define TORVANE_LINE(name, json) JsonField(&T::F##name, #name, json),
         TORVANE_CON_RESP_JURIDICO_TEXTS(TORVANE_LINE)
             TORVANE_CON_RESP_JURIDICO_TEXTS2(TORVANE_LINE)
#undef TORVANE_LINE
                 JsonField(&T::Fcon_dt_inicio, "con_dt_inicio", "conDtInicio"),
         JsonField(&T::Fcon_dt_fim, "con_dt_fim", "conDtFim"),
         JsonField(&T::Fcon_cp, "con_cp", "conCp"),
         JsonField(&T::Fcont_tipo, "cont_tipo", "contTipo"),
         JsonField(&T::Fcont_tipodesc, "cont_tipodesc", "contTipoDesc")});
    return table;
}

const TModelTable& TConRespJuridicoEntidade::ModelTable() {
    using T = TConRespJuridicoEntidade;
    // entNome has no column in the link table: the reads get it from the join, and the save does
    // not write it.
    static const TModelTable table =
        MakeModelTable<T>("TConRespJuridicoEntidade", std::nullopt, std::nullopt,
                          {JsonField(&T::Fcodigo, "codigo", "codigo"),
                           JsonField(&T::Fcon_codigo, "con_codigo", "conCodigo"),
                           JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
                           JsonField(&T::Fent_nome, "ent_nome", "entNome")});
    return table;
}

namespace ConRespJuridicoDAODetail {

// The order is a contract with Values: the n-th name here takes the n-th value there, so a new
// column goes into both at the same place and needs one more mark in kMarks.
const char* const kColumns =
    "CON_CODIGO, CON_NOME, CON_RAZAOSOCIAL, CON_CNPJ, CON_CPF, CON_OAB, UFOAB, CON_DT_INICIO,"
    " CON_DT_FIM, CON_CP, CON_CIDADE, CON_UF, CON_END, CON_NUM, CON_COMPL, CON_BAIRRO, CON_CEP,"
    " CON_FONE, CON_EMAIL, CON_RESP_JURIDICO_TERCEIRO, CONT_TIPO";
const char* const kMarks =
    "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?";

// Gives the values in the order of kColumns: the code, 6 texts, 2 dates, CON_CP, 10 texts and the
// kind, so 1 + 6 + 2 + 1 + 10 + 1 = 21, one for each mark. A slip in the order would store a value
// in a neighbouring column. A date that cannot be read throws here.
std::vector<TFieldValue> Values(int ACode, const TConRespJuridico& AModel) {
    std::vector<TFieldValue> values = {ACode};
#define TORVANE_VALUE(name, json) values.push_back(TFieldValue::TextOrNull(AModel.F##name));
    TORVANE_CON_RESP_JURIDICO_TEXTS(TORVANE_VALUE)
    values.push_back(TCreditorValues::PtBrDate(AModel.Fcon_dt_inicio));
    values.push_back(TCreditorValues::PtBrDate(AModel.Fcon_dt_fim));
    values.push_back(TCreditorValues::NoneAtZero(AModel.Fcon_cp));
    TORVANE_CON_RESP_JURIDICO_TEXTS2(TORVANE_VALUE)
#undef TORVANE_VALUE
    values.push_back(TFieldValue::IntegerOrNull(AModel.Fcont_tipo));
    return values;
}

// ASql must hold exactly one mark, for AValue; the result is the row count that the callers
// compare with 0.
int DeleteWhere(IConnection& AConnection, const std::string& ASql, int AValue) {
    return AConnection.ExecuteSql(ASql, {AValue});
}

}  // namespace ConRespJuridicoDAODetail

std::shared_ptr<TConRespJuridicoDetalhe> TConRespJuridicoDetalhe::FromJson(const TJson& AJson) {
    auto record = JsonToModel<TConRespJuridicoDetalhe>(AJson);
    const auto found = AJson.find("entidades");
    if (found == AJson.end() || found->is_null())
        return record;
    if (!found->is_array())
        throw std::invalid_argument("O campo entidades deve ser uma lista.");
    for (const TJson& item : *found) {
        // One wrong item rejects the whole body, because the record is not returned once this
        // throws.
        if (!item.is_object())
            throw std::invalid_argument("Os itens de entidades devem ser objetos.");
        // The officer's code is not copied into the link here: Fcon_codigo holds what the item
        // itself carried.
        record->Fentidades.push_back(JsonToModel<TConRespJuridicoEntidade>(item));
    }
    return record;
}

TJson TConRespJuridicoDetalhe::Marshal() const {
    TJson json = TConRespJuridico::Marshal();
    // Starts as an array, so an officer without links answers with an empty list and not with
    // null.
    TJson links = TJson::array();
    for (const auto& link : Fentidades) links.push_back(link->Marshal());
    json["entidades"] = std::move(links);
    return json;
}

// Officers.

std::shared_ptr<TConRespJuridicosList> TConRespJuridicoDAO::getConRespJuridicoDAO(
    TRequestRef Req) {
    // The CASE has no ELSE, so a kind other than 0 or 1 comes back with a null CONT_TIPODESC.
    return TRegisterListRead::Read<TConRespJuridico>(
        Req, FConnection,
        "SELECT CON_CODIGO, CON_NOME, CON_RAZAOSOCIAL, CON_CNPJ, CON_CPF, CON_OAB, UFOAB,"
        " CON_DT_INICIO, CON_DT_FIM, CON_CP, CON_CIDADE, CON_UF, CON_END, CON_NUM, CON_COMPL,"
        " CON_BAIRRO, CON_CEP, CON_FONE, CON_EMAIL, CON_RESP_JURIDICO_TERCEIRO, CONT_TIPO,"
        " CAST(CASE CONT_TIPO WHEN 0 THEN 'Jurídico' WHEN 1 THEN 'Atos de Pessoal' END"
        " AS VARCHAR(20)) AS CONT_TIPODESC FROM CON_RESP_JURIDICO",
        "conRespJuridicos", TRegisterListRead::TListPaging::Paged);
}

TConRespJuridico& TConRespJuridicoDAO::AppendEditRecord(TConRespJuridico& ARespJuridico,
                                                        TTipoAcaoGravar ATipoAcaoGravar) {
    using namespace ConRespJuridicoDAODetail;
    const std::string columns = kColumns;
    const std::string marks = kMarks;
    // Read before numbering: a date that is no date fails before anything is tried.
    Values(0, ARespJuridico);
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost) {
        // A plain INSERT: the key refuses a code that a concurrent insert took meanwhile, and
        // the next one is tried, so a new officer never overwrites another.
        ARespJuridico.Fcon_codigo = TNumbering::InsertWithNextNumber(
            FConnection, "CON_RESP_JURIDICO", "CON_CODIGO", [&](int ACode) {
                // Runs once for each number tried, and Values is rebuilt with that number. The
                // model gets its code only after an insert succeeded, so a failure leaves
                // Fcon_codigo as it was.
                FConnection.ExecuteSql(
                    "INSERT INTO CON_RESP_JURIDICO (" + columns + ") VALUES (" + marks + ")",
                    Values(ACode, ARespJuridico));
            });
    } else {
        // Writes all the columns, so the model must be complete: an empty Fcon_fone turns a stored
        // phone into null.
        FConnection.ExecuteSql("UPDATE OR INSERT INTO CON_RESP_JURIDICO (" + columns +
                                   ") VALUES (" + marks + ") MATCHING (CON_CODIGO)",
                               Values(ARespJuridico.Fcon_codigo, ARespJuridico));
    }
    return ARespJuridico;
}

bool TConRespJuridicoDAO::DeleteRecordById(int Aid) {
    return ConRespJuridicoDAODetail::DeleteWhere(
               FConnection, "DELETE FROM CON_RESP_JURIDICO WHERE CON_CODIGO = ?", Aid) > 0;
}

bool TConRespJuridicoDAO::VerificaExisteRespJuridicoDAO(const std::string& ACpfJuridico,
                                                        int ATipo) {
    // Only existence matters, so one row is enough. The CPF is compared as stored text,
    // punctuation included.
    auto found = FConnection.GetDataSet(
        "SELECT FIRST 1 CON_NOME FROM CON_RESP_JURIDICO WHERE CON_CPF = :CPF"
        " AND CONT_TIPO = :TIPO",
        false);
    found->addParameter("CPF", ACpfJuridico)
        .addParameter("TIPO", TFieldValue::IntegerOrNull(ATipo))
        .open();
    return !found->DataSet().IsEmpty();
}

// Links.

std::shared_ptr<TConRespJuridicoEntidadesList>
TConRespJuridicoEntidadeDAO::getConRespJuridicoEntidade(TRequestRef Req) {
    return TRegisterListRead::Read<TConRespJuridicoEntidade>(
        Req, FConnection,
        "SELECT RJ.CODIGO, RJ.CON_CODIGO, RJ.ENT_CODIGO, ENT.ENT_NOME"
        " FROM CON_RESP_JURIDICO_ENTIDADE RJ"
        " JOIN CON_ENTIDADE ENT ON (RJ.ENT_CODIGO = ENT.ENT_CODIGO)",
        "conRespJuridicoEntidades", TRegisterListRead::TListPaging::UnpagedOnDetail);
}

std::shared_ptr<TConRespJuridicoEntidadesList>
TConRespJuridicoEntidadeDAO::getConRespJuridicoEntidade(TRequestRef Req,
                                                        const TQueryDict& AFilter) {
    // The same SELECT as in the overload above, so the two must change together; here the caller
    // supplies the filter, as the detail route does with the officer's code.
    return TRegisterListRead::Read<TConRespJuridicoEntidade>(
        Req, AFilter, FConnection,
        "SELECT RJ.CODIGO, RJ.CON_CODIGO, RJ.ENT_CODIGO, ENT.ENT_NOME"
        " FROM CON_RESP_JURIDICO_ENTIDADE RJ"
        " JOIN CON_ENTIDADE ENT ON (RJ.ENT_CODIGO = ENT.ENT_CODIGO)",
        "conRespJuridicoEntidades", TRegisterListRead::TListPaging::UnpagedOnDetail);
}

TConRespJuridicoEntidade& TConRespJuridicoEntidadeDAO::AppendEditRecord(
    TConRespJuridicoEntidade& AConRespJuridicoEntidade, TTipoAcaoGravar ATipoAcaoGravar) {
    using namespace ConRespJuridicoDAODetail;
    TConRespJuridicoEntidade& link = AConRespJuridicoEntidade;
    // MATCHING is on the pair, not on CODIGO. With officer 12 and entity 7 stored under 30, a post
    // that is given 41 turns that row's CODIGO into 41, and no second row appears.
    const auto store = [&](int ANumber) {
        FConnection.ExecuteSql(
            "UPDATE OR INSERT INTO CON_RESP_JURIDICO_ENTIDADE (CODIGO, CON_CODIGO, ENT_CODIGO)"
            " VALUES (?, ?, ?) MATCHING (CON_CODIGO, ENT_CODIGO)",
            {ANumber, TCreditorValues::NoneAtZero(link.Fcon_codigo), TCreditorValues::NoneAtZero(link.Fent_codigo)});
    };
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost)
        // The key of the number refuses one a concurrent insert took; the next is tried.
        link.Fcodigo = TNumbering::InsertWithNextNumber(
            FConnection, "CON_RESP_JURIDICO_ENTIDADE", "CODIGO", store);
    else
        store(link.Fcodigo);
    return link;
}

bool TConRespJuridicoEntidadeDAO::DeleteRecordById(int Aid) {
    return ConRespJuridicoDAODetail::DeleteWhere(
               FConnection, "DELETE FROM CON_RESP_JURIDICO_ENTIDADE WHERE CODIGO = ?", Aid) > 0;
}

// False means that the officer had no links, which is no failure for a caller that goes on to
// delete the officer.
bool TConRespJuridicoEntidadeDAO::DeleteRecordByRespJuridico(int AJuridico) {
    return ConRespJuridicoDAODetail::DeleteWhere(
               FConnection, "DELETE FROM CON_RESP_JURIDICO_ENTIDADE WHERE CON_CODIGO = ?",
               AJuridico) > 0;
}

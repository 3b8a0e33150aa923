/*
 * Reads and stores the accountants, their periods of office and their links to entities, each
 * through its own DAO on the caller's connection. For all three, tpPost inserts under the next
 * number and tries again when that number is taken, while any other action runs an UPDATE OR
 * INSERT on the record's own key. Periods and links then read back the ID the database gave them.
 * A child needs its accountant's code before it is saved. The detail model adds the children to
 * the accountant's JSON, in both directions.
 */
#include "domain/creditors/CreditorValues.hpp"
#include "domain/creditors/ConContadorDAO.hpp"

#include <stdexcept>

#include "domain/creditors/RegisterListRead.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/Numbering.hpp"

// The text fields come from the same two macro lists that ContadorValues walks. A text added to
// one of them also needs its column and its mark in the constants of the save, and its column in
// the list query.
const TModelTable& TConContador::ModelTable() {
    using T = TConContador;
    // The macro derives all from one name: con_nome gives the member Fcon_nome and the column
    // "con_nome".
    static const TModelTable table = MakeModelTable<T>(
        "TConContador", std::nullopt, std::nullopt,
        {JsonField(&T::Fcon_codigo, "con_codigo", "conCodigo"),
#define TORVANE_LINE(name, json) JsonField(&T::F##name, #name, json),
         TORVANE_CON_CONTADOR_TEXTS(TORVANE_LINE) TORVANE_CON_CONTADOR_TEXTS2(TORVANE_LINE)
#undef TORVANE_LINE
         JsonField(&T::Fcon_cp, "con_cp", "conCp"),
         JsonField(&T::Fcon_escolaridade, "con_escolaridade", "conEscolaridade"),
         JsonField(&T::Fescolaridade, "escolaridade", "escolaridade")});
    return table;
}

// "sequencia" is the number a save matches on, together with the accountant; "id" is the key that
// the delete of a single period uses.
const TModelTable& TConContadorPeriodo::ModelTable() {
    using T = TConContadorPeriodo;
    static const TModelTable table =
        MakeModelTable<T>("TConContadorPeriodo", std::nullopt, std::nullopt,
                          {JsonField(&T::Fid, "id", "id"),
                           JsonField(&T::Fcon_codigo, "con_codigo", "conCodigo"),
                           JsonField(&T::Fcon_data_fim, "con_data_fim", "conDataFim"),
                           JsonField(&T::Fcon_data_ini, "con_data_ini", "conDataIni"),
                           JsonField(&T::Fsequencia, "sequencia", "sequencia")});
    return table;
}

// "ent_nome" comes from the join of the list query and is not stored with the link; "codigo"
// numbers the links of one accountant.
const TModelTable& TConContadorEntidade::ModelTable() {
    using T = TConContadorEntidade;
    static const TModelTable table =
        MakeModelTable<T>("TConContadorEntidade", std::nullopt, std::nullopt,
                          {JsonField(&T::Fcodigo, "codigo", "codigo"),
                           JsonField(&T::Fcon_codigo, "con_codigo", "conCodigo"),
                           JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
                           JsonField(&T::Fent_nome, "ent_nome", "entNome"),
                           JsonField(&T::Fid, "id", "id")});
    return table;
}

namespace ConContadorDAODetail {

// The children of AName in AJson: none when absent or null.
template <typename T>
std::vector<std::shared_ptr<T>> Children(const TJson& AJson, const char* AName) {
    std::vector<std::shared_ptr<T>> children;
    const auto found = AJson.find(AName);
    if (found == AJson.end() || found->is_null())
        return children;
    // A value of the wrong shape is refused, so that a malformed body is not taken for one without
    // children.
    if (!found->is_array())
        throw std::invalid_argument(std::string("O campo ") + AName + " deve ser uma lista.");
    for (const TJson& item : *found) {
        if (!item.is_object())
            throw std::invalid_argument(std::string("Os itens de ") + AName +
                                        " devem ser objetos.");
        // Added in the order of the body, which is also the order they keep in the model.
        children.push_back(JsonToModel<T>(item));
    }
    return children;
}

template <typename T>
TJson MarshalAll(const std::vector<std::shared_ptr<T>>& AItems) {
    // Started as an array so that no items are written as [] and not as null. The pointers in the
    // list must not be null.
    TJson items = TJson::array();
    for (const auto& item : AItems) items.push_back(item->Marshal());
    return items;
}

// The values are bound by position, so this order must be the one in which ContadorValues adds
// them.
const char* const kContadorColumns =
    "CON_CODIGO, CON_NOME, CON_CNPJ, CON_CPF, CON_CRC, CON_END, CON_NUM, CON_COMPL, CON_BAIRRO,"
    " CON_CEP, CON_CP, CON_FONE, CON_FAX, CON_EMAIL, CON_RG, CON_ESTADO_CIVIL, CON_NOMECONJUGE,"
    " CON_CPFCONJUGE, CON_NOMEPAI, CON_NOMEMAE, CON_CELFONE, CON_CONTADOR_TERCEIRO,"
    " UFCRCCONTADOR, CON_RAZAOSOCIAL, CON_CIDADE, CON_UF, CON_ESCOLARIDADE";
// One mark is needed for each column above.
const char* const kContadorMarks =
    "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?";

// Lists the values of a save in the order of kContadorColumns. The texts come in two groups
// because the integer CON_CP stands between CON_CEP and CON_FONE.
std::vector<TFieldValue> ContadorValues(int ACode, const TConContador& AModel) {
    // The code is a parameter because, during an insert, the number being tried is not in the
    // model yet.
    std::vector<TFieldValue> values = {ACode};
#define TORVANE_VALUE(name, json) values.push_back(TFieldValue::TextOrNull(AModel.F##name));
    TORVANE_CON_CONTADOR_TEXTS(TORVANE_VALUE)
    values.push_back(TCreditorValues::NoneAtZero(AModel.Fcon_cp));
    TORVANE_CON_CONTADOR_TEXTS2(TORVANE_VALUE)
#undef TORVANE_VALUE
    values.push_back(TCreditorValues::NoneAtZero(AModel.Fcon_escolaridade));
    return values;
}

// Gives the number of rows deleted, which the callers turn into true or false; ASql must hold
// exactly one mark.
int DeleteWhere(IConnection& AConnection, const std::string& ASql, int AValue) {
    return AConnection.ExecuteSql(ASql, {AValue});
}

// The integer AColumn of the row ASql (with its values) selects; the sentinel when none.
int ReadInteger(IConnection& AConnection, const std::string& ASql,
                const std::vector<std::pair<std::string, TFieldValue>>& AValues,
                const std::string& AColumn) {
    auto dataSet = AConnection.GetDataSet(ASql, false);
    for (const auto& [name, value] : AValues) dataSet->addParameter(name, value);
    dataSet->open();
    TClientDataSet& rows = dataSet->DataSet();
    if (rows.IsEmpty())
        return kNullInt;
    rows.First();
    const TFieldValue value = rows.ValueByName(AColumn);
    // A null in the column gives the sentinel too, so the caller cannot tell it from a missing
    // row.
    return value.IsNull() ? kNullInt : static_cast<int>(value.AsInteger());
}

}  // namespace ConContadorDAODetail

// The field table knows only the plain fields, so the two child lists are read from the same JSON
// in a second step.
std::shared_ptr<TConContadorDetalhe> TConContadorDetalhe::FromJson(const TJson& AJson) {
    using namespace ConContadorDAODetail;
    auto record = JsonToModel<TConContadorDetalhe>(AJson);
    record->Fperiodos = Children<TConContadorPeriodo>(AJson, "periodos");
    record->Fentidades = Children<TConContadorEntidade>(AJson, "entidades");
    return record;
}

// Both keys are written even when a list is empty, so a client finds them in every detail.
TJson TConContadorDetalhe::Marshal() const {
    TJson json = TConContador::Marshal();
    json["periodos"] = ConContadorDAODetail::MarshalAll(Fperiodos);
    json["entidades"] = ConContadorDAODetail::MarshalAll(Fentidades);
    return json;
}

// Accountants.

std::shared_ptr<TConContadorsList> TConContadorDAO::getConContador(TRequestRef Req) {
    // The LEFT JOIN keeps accountants whose schooling is null or unknown; their description is
    // then null. The alias ESCOLARIDADE is what ties the description to the model's field of that
    // name.
    return TRegisterListRead::Read<TConContador>(
        Req, FConnection,
        "SELECT CC.CON_CODIGO, CC.CON_NOME, CC.CON_CNPJ, CC.CON_CPF, CC.CON_CRC, CC.CON_END,"
        " CC.CON_NUM, CC.CON_COMPL, CC.CON_BAIRRO, CC.CON_CEP, CC.CON_CP, CC.CON_FONE,"
        " CC.CON_FAX, CC.CON_EMAIL, CC.CON_RG, CC.CON_ESTADO_CIVIL, CC.CON_NOMECONJUGE,"
        " CC.CON_CPFCONJUGE, CC.CON_NOMEPAI, CC.CON_NOMEMAE, CC.CON_CELFONE,"
        " CC.CON_CONTADOR_TERCEIRO, CC.UFCRCCONTADOR, CC.CON_RAZAOSOCIAL, CC.CON_CIDADE,"
        " CC.CON_UF, CC.CON_ESCOLARIDADE, TTE.DESCRICAO AS ESCOLARIDADE FROM CON_CONTADOR CC"
        " LEFT JOIN TI_TIPO_ESCOLARIDADE TTE ON (CC.CON_ESCOLARIDADE = TTE.ID)",
        "conContadors", TRegisterListRead::TListPaging::Paged);
}

TConContador& TConContadorDAO::AppendEditRecord(TConContador& AConContador,
                                                TTipoAcaoGravar ATipoAcaoGravar) {
    using namespace ConContadorDAODetail;
    // Both statements use the same columns and marks, so an insert and an update store the same
    // set of fields.
    const std::string columns = kContadorColumns;
    const std::string marks = kContadorMarks;
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost) {
        // A plain INSERT: the key refuses a code that a concurrent insert took meanwhile, and
        // the next one is tried, so a new accountant never overwrites another.
        AConContador.Fcon_codigo = TNumbering::InsertWithNextNumber(
            FConnection, "CON_CONTADOR", "CON_CODIGO", [&](int ACode) {
                FConnection.ExecuteSql(
                    "INSERT INTO CON_CONTADOR (" + columns + ") VALUES (" + marks + ")",
                    ContadorValues(ACode, AConContador));
            });
    } else {
        // Every column is written from the model, so a field the client leaves out is not kept
        // from the stored row. A code that has no row yet is inserted under that code.
        FConnection.ExecuteSql("UPDATE OR INSERT INTO CON_CONTADOR (" + columns + ") VALUES (" +
                                   marks + ") MATCHING (CON_CODIGO)",
                               ContadorValues(AConContador.Fcon_codigo, AConContador));
    }
    return AConContador;
}

// False when no accountant has the code. Periods and links are not touched here; the caller
// removes them first.
bool TConContadorDAO::DeleteRecordById(int Aid) {
    return ConContadorDAODetail::DeleteWhere(
               FConnection, "DELETE FROM CON_CONTADOR WHERE CON_CODIGO = ?", Aid) > 0;
}

// Tells whether an accountant has this CPF, compared as the text passed in. It does not leave out
// any accountant, so it suits the check of a new one.
bool TConContadorDAO::VerificaExisteContador(const std::string& ACpfCredor) {
    auto found = FConnection.GetDataSet(
        "SELECT FIRST 1 CON_NOME FROM CON_CONTADOR WHERE CON_CPF = :CPF", false);
    found->addParameter("CPF", ACpfCredor).open();
    return !found->DataSet().IsEmpty();
}

// Periods.

std::shared_ptr<TConContadorPeriodosList> TConContadorPeriodoDAO::getConContadorPeriodo(
    TRequestRef Req) {
    // The request's query selects the periods, and the list is not paged.
    return TRegisterListRead::Read<TConContadorPeriodo>(
        Req, FConnection,
        "SELECT ID, CON_CODIGO, SEQUENCIA, CON_DATA_INI, CON_DATA_FIM FROM CON_CONTADOR_PERIODO",
        "conContadorPeriodos", TRegisterListRead::TListPaging::Unpaged);
}

// Same read with a filter from the caller; the detail route passes the accountant's code, since
// its own query is meant for accountants.
std::shared_ptr<TConContadorPeriodosList> TConContadorPeriodoDAO::getConContadorPeriodo(
    TRequestRef Req, const TQueryDict& AFilter) {
    return TRegisterListRead::Read<TConContadorPeriodo>(
        Req, AFilter, FConnection,
        "SELECT ID, CON_CODIGO, SEQUENCIA, CON_DATA_INI, CON_DATA_FIM FROM CON_CONTADOR_PERIODO",
        "conContadorPeriodos", TRegisterListRead::TListPaging::Unpaged);
}

TConContadorPeriodo& TConContadorPeriodoDAO::AppendEditRecord(
    TConContadorPeriodo& AConContadorPeriodo, TTipoAcaoGravar ATipoAcaoGravar) {
    using namespace ConContadorDAODetail;
    TConContadorPeriodo& period = AConContadorPeriodo;
    // Both dates are converted before the first statement, so a text that cannot be converted
    // leaves the table unchanged.
    const TFieldValue start = TCreditorValues::PtBrDate(period.Fcon_data_ini);
    const TFieldValue end = TCreditorValues::PtBrDate(period.Fcon_data_fim);
    // Both statements name their columns in this order: accountant, sequence, start, end.
    const auto store = [&](const char* ASql, int ASequence) {
        FConnection.ExecuteSql(ASql, {period.Fcon_codigo, ASequence, start, end});
    };
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost) {
        // Numbered over the whole table; the unique key of accountant and sequence refuses a
        // number a concurrent insert took for the same accountant, and the next is tried.
        period.Fsequencia = TNumbering::InsertWithNextNumber(
            FConnection, "CON_CONTADOR_PERIODO", "SEQUENCIA", [&](int ASequence) {
                store(
                    "INSERT INTO CON_CONTADOR_PERIODO (CON_CODIGO, SEQUENCIA, CON_DATA_INI,"
                    " CON_DATA_FIM) VALUES (?, ?, ?, ?)",
                    ASequence);
            });
    } else {
        // Accountant and sequence together pick the row: sequence 4 of accountant 7 is updated
        // when it exists and inserted when it does not.
        store(
            "UPDATE OR INSERT INTO CON_CONTADOR_PERIODO (CON_CODIGO, SEQUENCIA, CON_DATA_INI,"
            " CON_DATA_FIM) VALUES (?, ?, ?, ?) MATCHING (CON_CODIGO, SEQUENCIA)",
            period.Fsequencia);
    }
    // ExecuteSql hands back no row, so the ID is looked up by accountant and sequence, the pair
    // that identifies the period. It has to come after the numbering has set Fsequencia.
    period.Fid = ReadInteger(FConnection,
                             "SELECT ID FROM CON_CONTADOR_PERIODO WHERE CON_CODIGO = :CONTADOR"
                             " AND SEQUENCIA = :SEQUENCIA",
                             {{"CONTADOR", period.Fcon_codigo}, {"SEQUENCIA", period.Fsequencia}},
                             "ID");
    return period;
}

// Aid is the ID of the row, not the sequence.
bool TConContadorPeriodoDAO::DeleteRecordById(int Aid) {
    return ConContadorDAODetail::DeleteWhere(
               FConnection, "DELETE FROM CON_CONTADOR_PERIODO WHERE ID = ?", Aid) > 0;
}

// False only means that the accountant had no periods, which is no failure for a caller that
// clears them before a save or a delete.
bool TConContadorPeriodoDAO::DeleteRecordByContador(int AContador) {
    return ConContadorDAODetail::DeleteWhere(
               FConnection, "DELETE FROM CON_CONTADOR_PERIODO WHERE CON_CODIGO = ?",
               AContador) > 0;
}

// Entity links.

std::shared_ptr<TConContadorEntidadesList> TConContadorEntidadeDAO::getConContadorEntidade(
    TRequestRef Req) {
    // The inner JOIN supplies the entity's name and leaves out a link whose entity is null or not
    // in CON_ENTIDADE.
    return TRegisterListRead::Read<TConContadorEntidade>(
        Req, FConnection,
        "SELECT CE.ID, CE.CODIGO, CE.CON_CODIGO, CE.ENT_CODIGO, ENT.ENT_NOME"
        " FROM CON_CONTADOR_ENTIDADE CE JOIN CON_ENTIDADE ENT ON (CE.ENT_CODIGO = ENT.ENT_CODIGO)",
        "conContadorEntidades", TRegisterListRead::TListPaging::UnpagedOnDetail);
}

// Same query with the filter given by the caller; a change to the columns has to be made in both
// overloads.
std::shared_ptr<TConContadorEntidadesList> TConContadorEntidadeDAO::getConContadorEntidade(
    TRequestRef Req, const TQueryDict& AFilter) {
    return TRegisterListRead::Read<TConContadorEntidade>(
        Req, AFilter, FConnection,
        "SELECT CE.ID, CE.CODIGO, CE.CON_CODIGO, CE.ENT_CODIGO, ENT.ENT_NOME"
        " FROM CON_CONTADOR_ENTIDADE CE JOIN CON_ENTIDADE ENT ON (CE.ENT_CODIGO = ENT.ENT_CODIGO)",
        "conContadorEntidades", TRegisterListRead::TListPaging::UnpagedOnDetail);
}

TConContadorEntidade& TConContadorEntidadeDAO::AppendEditRecord(
    TConContadorEntidade& AConContadorEntidade, TTipoAcaoGravar ATipoAcaoGravar) {
    using namespace ConContadorDAODetail;
    TConContadorEntidade& link = AConContadorEntidade;
    const int contador = link.Fcon_codigo;
    // The number comes first here and the accountant second, the reverse of the periods; both
    // statements below rely on that order.
    const auto store = [&](const char* ASql, int ANumber) {
        // A link without an entity code is stored with null.
        FConnection.ExecuteSql(ASql, {ANumber, contador, TFieldValue::IntegerOrNull(link.Fent_codigo)});
    };
    // The scope lets links of different accountants share a number: accountants 3 and 4 may both
    // have a link 1. That is why the update and the read of the ID match on both columns.
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost) {
        // Numbered within the accountant; the key of accountant and number refuses a number a
        // concurrent insert took, and the next is tried.
        link.Fcodigo = TNumbering::InsertWithNextNumber(
            FConnection, "CON_CONTADOR_ENTIDADE", "CODIGO",
            [&](int ANumber) {
                store(
                    "INSERT INTO CON_CONTADOR_ENTIDADE (CODIGO, CON_CODIGO, ENT_CODIGO)"
                    " VALUES (?, ?, ?)",
                    ANumber);
            },
            "CON_CODIGO = " + std::to_string(contador));
    } else {
        // Changes the entity of an existing link, or inserts the link under the number it carries.
        store(
            "UPDATE OR INSERT INTO CON_CONTADOR_ENTIDADE (CODIGO, CON_CODIGO, ENT_CODIGO)"
            " VALUES (?, ?, ?) MATCHING (CODIGO, CON_CODIGO)",
            link.Fcodigo);
    }
    // Read back by accountant and number, after Fcodigo is final in either branch.
    link.Fid = ReadInteger(FConnection,
                           "SELECT ID FROM CON_CONTADOR_ENTIDADE WHERE CON_CODIGO = :CONTADOR"
                           " AND CODIGO = :CODIGO",
                           {{"CONTADOR", contador}, {"CODIGO", link.Fcodigo}}, "ID");
    return link;
}

// Aid is the ID of the row; the number in "codigo" would not do, as it repeats between
// accountants.
bool TConContadorEntidadeDAO::DeleteRecordById(int Aid) {
    return ConContadorDAODetail::DeleteWhere(
               FConnection, "DELETE FROM CON_CONTADOR_ENTIDADE WHERE ID = ?", Aid) > 0;
}

// Removes all links of the accountant and leaves the entities themselves alone; false when there
// were none.
bool TConContadorEntidadeDAO::DeleteRecordByContador(int AContador) {
    return ConContadorDAODetail::DeleteWhere(
               FConnection, "DELETE FROM CON_CONTADOR_ENTIDADE WHERE CON_CODIGO = ?",
               AContador) > 0;
}

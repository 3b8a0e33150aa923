#include "domain/registers/Con_convenioDAO.hpp"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "domain/creditors/CreditorValues.hpp"
#include "framework/Ascii.hpp"
#include "framework/Numbering.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConConvenioDAODetail {

using TColumnValues = std::vector<std::pair<std::string, TFieldValue>>;

constexpr const char* kTable = "CON_CONVENIO";

// A text as the agreement stores it: null when blank (or the no-value text), else as sent.
TFieldValue Texto(const std::string& AValue) {
    const std::string trimmed = TAscii::Trim(AValue);
    if (trimmed.empty() || trimmed == std::to_string(kNullInt))
        return TFieldValue();
    return TFieldValue(AValue);
}

// The v1 number of a stored CONV_NUMERO: its integer when it is made of 1 to 9 digits (as
// ConvNumeroInteiroSql reads it), else the no-value integer.
int NumeroInteiro(const TFieldValue& AStored) {
    if (AStored.IsNull())
        return kNullInt;
    const std::string text = AStored.AsString();
    if (text.empty() || text.size() > 9 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return kNullInt;
    return std::stoi(text);
}

// The columns the v1 save writes, but for CONV_NUMERO, SEQ_ARQUIVO and DATAMOD (the server's
// date).
TColumnValues Columns(const TConConvenio& m, int AEntidade, int AUsuario) {
    using TCreditorValues::Date;
    using TCreditorValues::NoneAtZero;
    return {{"CONV_ANO", NoneAtZero(m.Fconv_ano)},
            {"ENT_CODIGO", NoneAtZero(AEntidade)},
            {"CONV_TIPO", NoneAtZero(m.Fconv_tipo)},
            {"CONV_MODALIDADE", NoneAtZero(m.Fconv_modalidade)},
            {"CONV_ESFERAGOVERNO", NoneAtZero(m.Fconv_esferagoverno)},
            {"CONV_TIPOMOEDA", NoneAtZero(m.Fconv_tipomoeda)},
            {"CONV_DATAASSINATURA", Date(m.Fconv_dataassinatura)},
            {"CONV_DATAVENCIMENTO", Date(m.Fconv_datavencimento)},
            {"CONV_OBJETIVO", Texto(m.Fconv_objetivo)},
            {"CONV_DATAPUBLICACAO", Date(m.Fconv_datapublicacao)},
            {"CONV_VALOR", m.Fconv_valor},
            {"CONV_NUMPARCELA", NoneAtZero(m.Fconv_numparcela)},
            {"CONV_TIPOPRESTACAOCONTAS", NoneAtZero(m.Fconv_tipoprestacaocontas)},
            {"COC_CODIGO", NoneAtZero(m.Fcoc_codigo)},
            {"PNL_CODIGO_DEBITO", NoneAtZero(m.Fpnl_codigo_debito)},
            {"PNL_CODIGO_CREDITO", NoneAtZero(m.Fpnl_codigo_credito)},
            {"USUARIO", NoneAtZero(AUsuario)},
            {"CONV_CONVENENTE", Texto(m.Fconv_convenente)},
            {"CONV_CONCEDENTE", Texto(m.Fconv_concedente)},
            {"CONV_AREA", Texto(m.Fconv_area)},
            {"LEI_NLEI", NoneAtZero(m.Flei_nlei)},
            {"LEI_ANO", NoneAtZero(m.Flei_ano)},
            {"LEI_TIPO_DECRETO", NoneAtZero(m.Flei_tipo_decreto)},
            {"CONV_NUMERO_ADITIVO", Texto(m.Fconv_numero_aditivo)},
            {"CONV_ORIGEM_RECURSO", Texto(m.Fconv_origem_recurso)},
            {"CONV_NUM_PROTOCOLO", Texto(m.Fconv_num_protocolo)},
            {"CONV_PRESTACAO_VALOR", m.Fconv_prestacao_valor},
            {"CONV_TIPO_PUBLICACAO", Texto(m.Fconv_tipo_publicacao)},
            {"CONV_VEICCOMUNICACAO", Texto(m.Fconv_veiccomunicacao)},
            {"CONV_ORIGEM", Texto(m.Fconv_origem)},
            {"CONV_NUMOFIENCAMIN", Texto(m.Fconv_numofiencamin)},
            {"CONV_DATAOFIENCAMIN", Date(m.Fconv_dataofiencamin)},
            {"CONV_NUMPROTOCOLO", Texto(m.Fconv_numprotocolo)},
            {"CONV_PARTC_FEDERAL", m.Fconv_partc_federal},
            {"CONV_PARTC_ESTADUAL", m.Fconv_partc_estadual},
            {"CONV_PARTC_MUNICIPAL", m.Fconv_partc_municipal},
            {"CONV_PARTC_NAO_GOVERNAMENTAL", m.Fconv_partc_nao_governamental},
            {"CONV_OBRA", Texto(m.Fconv_obra)},
            {"CONV_NATUREZA", NoneAtZero(m.Fconv_natureza)},
            {"NMARQUIVO", Texto(m.Fnmarquivo)},
            {"CONV_AREA_APLICACAO", NoneAtZero(m.Fconv_area_aplicacao)},
            {"CDEVENTOCONTABIL", NoneAtZero(m.Fcdeventocontabil)},
            {"ARQ_REPOSITORIO", Texto(m.Farq_repositorio)}};
}

// Runs a write that returns the row's ID, CONV_NUMERO, CONV_ANO and SEQ_ARQUIVO, with AValues
// bound by their column names.
TClientDataSet& Written(std::shared_ptr<IDataSet>& ADataSet, IConnection& AConnection,
                        const std::string& ASql, const TColumnValues& AValues) {
    ADataSet =
        AConnection.GetDataSet(ASql + " RETURNING ID, CONV_NUMERO, CONV_ANO, SEQ_ARQUIVO", false);
    for (const auto& [column, value] : AValues) ADataSet->addParameter(column, value);
    ADataSet->open();
    TClientDataSet& row = ADataSet->DataSet();
    if (row.IsEmpty())
        throw std::runtime_error("Convênio não encontrado.");
    row.First();
    return row;
}

std::string Names(const TColumnValues& AValues, const char* AEach) {
    std::string text;
    for (const auto& [column, value] : AValues)
        text += (text.empty() ? "" : ", ") + std::string(AEach) + column;
    return text;
}

// A stored agreement: its ID and document number (null when it has none).
struct TStored {
    int Id = 0;
    TFieldValue SeqArquivo;
};

std::optional<TStored> StoredOfEntity(IConnection& AConnection, int AId, int AEntidade) {
    auto found = AConnection.GetDataSet(
        "SELECT ID, SEQ_ARQUIVO FROM CON_CONVENIO WHERE ID = :ID AND ENT_CODIGO = :ENTIDADE",
        false);
    found->addParameter("ID", AId).addParameter("ENTIDADE", AEntidade).open();
    TClientDataSet& row = found->DataSet();
    if (row.IsEmpty())
        return std::nullopt;
    row.First();
    return TStored{static_cast<int>(row.ValueByName("ID").AsInteger()),
                   row.ValueByName("SEQ_ARQUIVO")};
}

// The records of other registers that keep an agreement: table, number and year columns.
struct TReference {
    const char* Table;
    const char* Number;
    const char* Year;
    const char* Message;
};

constexpr TReference kReferences[] = {
    {"CON_CONVENIO_ADITIVO", "CONV_NUMERO", "EXE_CONVENIO",
     "O sistema não pode permitir a exclusão do registro porque está associado a um Aditivo de "
     "Convênio."},
    {"CON_CONVENIO_PREST_CONTAS", "CONV_NUMERO", "CONV_ANO",
     "O sistema não pode permitir a exclusão do registro porque está associado a uma Prestação "
     "de Contas."},
    {"CON_CONVENIO_PUBLICACAO", "CONV_NUMERO", "CONV_ANO",
     "O sistema não pode permitir a exclusão do registro porque está associado a uma Publicação "
     "de Convênios."},
    {"CON_DECRETOS", "CONV_NUMERO", "CONV_ANO",
     "O sistema não pode permitir a exclusão do registro porque está associado a um Decreto."},
    {"CON_OBRA_PLANILHA", "CONV_NUMERO", "CONV_ANO",
     "O sistema não pode permitir a exclusão do registro porque está associado a uma Planilha "
     "de obras."},
    {"CON_EMPENHO", "EMP_PROC_NUM", "EMP_PROC_ANO",
     "O sistema não pode permitir a exclusão do registro porque está associado a um Empenho."},
    {"CON_LANC_RECEITA", "PROC_NUM", "PROC_ANO",
     "O sistema não pode permitir a exclusão do registro porque está associado a uma Receita."},
    {"CON_RESCISAO_CONVENIO", "CONV_NUMERO", "CONV_ANO",
     "O sistema não pode permitir a exclusão do registro porque está associado a uma Rescisão "
     "de Convênio."},
    {"CON_CONTRATO", "CONV_NUMERO", "CONV_ANO",
     "O sistema não pode permitir a exclusão do registro porque está associado a um Contrato."}};

// Whether AColumn of ATable holds text (CHAR, VARCHAR): the agreement's number is compared as
// stored there, and as an integer in a numeric column.
bool TextColumn(IConnection& AConnection, const char* ATable, const char* AColumn) {
    auto type = AConnection.GetDataSet(
        "SELECT F.RDB$FIELD_TYPE AS TIPO FROM RDB$RELATION_FIELDS RF"
        " JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE"
        " WHERE TRIM(RF.RDB$RELATION_NAME) = :TABELA AND TRIM(RF.RDB$FIELD_NAME) = :CAMPO",
        false);
    type->addParameter("TABELA", ATable).addParameter("CAMPO", AColumn).open();
    TClientDataSet& row = type->DataSet();
    if (row.IsEmpty())
        return false;
    row.First();
    const int64_t kind = row.ValueByName("TIPO").AsInteger();
    return kind == 14 || kind == 37 || kind == 40;
}

}  // namespace ConConvenioDAODetail

std::shared_ptr<TConConveniosList> TConConvenioDAO::getConConvenioDAO(THorseRequest& Req) {
    return getConConvenioDAO(Req, RequestQuery(Req));
}

std::shared_ptr<TConConveniosList> TConConvenioDAO::getConConvenioDAO(THorseRequest& Req,
                                                                      const TQueryDict& AFilter) {
    const std::string select =
        "SELECT C.ARQ_REPOSITORIO, C.CDEVENTOCONTABIL, C.COC_CODIGO, C.CONV_ANO, C.CONV_AREA,"
        " C.CONV_AREA_APLICACAO, C.CONV_CONCEDENTE, C.CONV_CONVENENTE, C.CONV_DATAASSINATURA,"
        " C.CONV_DATAOFIENCAMIN, C.CONV_DATAPUBLICACAO, C.CONV_DATAVENCIMENTO,"
        " C.CONV_ESFERAGOVERNO, C.CONV_MODALIDADE, C.CONV_NATUREZA, " +
        ConvNumeroInteiroSql("C.CONV_NUMERO") +
        " AS CONV_NUMERO, C.CONV_NUMERO_ADITIVO, C.CONV_NUMOFIENCAMIN, C.CONV_NUMPARCELA,"
        " C.CONV_NUMPROTOCOLO, C.CONV_NUM_PROTOCOLO, C.CONV_OBJETIVO, C.CONV_OBRA,"
        " C.CONV_ORIGEM, C.CONV_ORIGEM_RECURSO, C.CONV_PARTC_ESTADUAL, C.CONV_PARTC_FEDERAL,"
        " C.CONV_PARTC_MUNICIPAL, C.CONV_PARTC_NAO_GOVERNAMENTAL, C.CONV_PRESTACAO_VALOR,"
        " C.CONV_TIPO, C.CONV_TIPOMOEDA, C.CONV_TIPOPRESTACAOCONTAS, C.CONV_TIPO_PUBLICACAO,"
        " CAST(C.CONV_VALOR AS NUMERIC(18,2)) AS CONV_VALOR, C.CONV_VEICCOMUNICACAO,"
        " C.DATAMOD, C.ENT_CODIGO, C.LEI_ANO, C.LEI_NLEI, C.LEI_TIPO_DECRETO, C.NCLVR_LCTO,"
        " C.NMARQUIVO, C.PNL_CODIGO_CREDITO, C.PNL_CODIGO_DEBITO, C.PROTOCOLO, C.SEQ_ARQUIVO,"
        " C.USUARIO, C.ID, C.ARQUIVO,"
        " IIF(C.CONV_TIPO = 1, CAST('Recebido' AS VARCHAR(9)), CAST('Concedido' AS VARCHAR(9)))"
        " AS CONV_TIPO_DESC"
        " FROM CON_CONVENIO C";
    return TLibFunctionsDatabase::OpenModelList<TConConvenio>(Req, FConnection, select,
                                                              kConConveniosMember, &AFilter);
}

TConConvenio& TConConvenioDAO::AppendEditRecord(TConConvenio& AConvenio,
                                                TTipoAcaoGravar ATipoAcaoGravar,
                                                THorseRequest& Req) {
    using namespace ConConvenioDAODetail;
    TKvDadosCompetencia dados = ContextOf(Req);
    TConConvenio& m = AConvenio;
    const int entidade = m.Fent_codigo >= 1 ? m.Fent_codigo : dados.entidade;
    const bool numbered = m.Fconv_numero >= 1;

    // A body without a number whose id is an agreement of this entity edits that agreement
    // (one whose number v1 cannot read, such as "12/2026", lists with none).
    std::optional<TStored> stored;
    if (!numbered && m.Fid >= 1)
        stored = StoredOfEntity(FConnection, m.Fid, entidade);

    // An edit that carries no seqArquivo (null or left out) leaves the stored one as it is.
    std::optional<TFieldValue> seqArquivo;
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPut) {
        if (m.Fseq_arquivo != kNullInt)
            seqArquivo = TFieldValue(m.Fseq_arquivo);
    } else if (stored && !stored->SeqArquivo.IsNull())
        seqArquivo = stored->SeqArquivo;
    else
        seqArquivo = TNumbering::NextHeldNumber(FConnection, kTable, kTable, "SEQ_ARQUIVO");

    TColumnValues columns = Columns(m, entidade, dados.idusuario);
    if (seqArquivo)
        columns.emplace_back("SEQ_ARQUIVO", *seqArquivo);
    std::shared_ptr<IDataSet> dataSet;
    TClientDataSet* row = nullptr;
    if (numbered) {
        columns.insert(columns.begin(), {"CONV_NUMERO", std::to_string(m.Fconv_numero)});
        row = &Written(dataSet, FConnection,
                       "UPDATE OR INSERT INTO CON_CONVENIO (" + Names(columns, "") +
                           ", DATAMOD) VALUES (" + Names(columns, ":") +
                           ", CURRENT_DATE) MATCHING (ENT_CODIGO, CONV_NUMERO, CONV_ANO)",
                       columns);
    } else if (stored) {
        std::string sets;
        for (const auto& [column, value] : columns) sets += column + " = :" + column + ", ";
        columns.emplace_back("ID_LINHA", stored->Id);
        row = &Written(dataSet, FConnection,
                       "UPDATE CON_CONVENIO SET " + sets +
                           "DATAMOD = CURRENT_DATE WHERE ID = :ID_LINHA",
                       columns);
    } else {
        // The next integer of the entity and year among the numbers made of digits; the key
        // (ENT_CODIGO, CONV_NUMERO, CONV_ANO) refuses one a concurrent save took meanwhile.
        const std::string scope = "ENT_CODIGO = " + std::to_string(entidade) +
                                  " AND CONV_ANO = " + std::to_string(m.Fconv_ano) +
                                  " AND CONV_NUMERO SIMILAR TO '[0-9]{1,9}'";
        columns.insert(columns.begin(), {"CONV_NUMERO", TFieldValue()});
        TNumbering::InsertWithNextNumber(
            FConnection, kTable, "CAST(CONV_NUMERO AS INTEGER)",
            [&](int ANumber) {
                columns.front().second = std::to_string(ANumber);
                row = &Written(dataSet, FConnection,
                               "INSERT INTO CON_CONVENIO (" + Names(columns, "") +
                                   ", DATAMOD) VALUES (" + Names(columns, ":") +
                                   ", CURRENT_DATE)",
                               columns);
            },
            scope);
    }
    m.Fid = static_cast<int>(row->ValueByName("ID").AsInteger());
    m.Fconv_numero = NumeroInteiro(row->ValueByName("CONV_NUMERO"));
    m.Fconv_ano = static_cast<int>(row->ValueByName("CONV_ANO").AsInteger());
    m.Fent_codigo = entidade;
    const TFieldValue seq = row->ValueByName("SEQ_ARQUIVO");
    m.Fseq_arquivo = seq.IsNull() ? kNullInt : static_cast<int>(seq.AsInteger());
    m.Fusuario = dados.idusuario >= 1 ? dados.idusuario : kNullInt;
    return m;
}

bool TConConvenioDAO::DeleteRecordById(int Aid) {
    return FConnection.ExecuteSql("DELETE FROM CON_CONVENIO WHERE ID = ?", {Aid}) > 0;
}

TReturnError TConConvenioDAO::VerificaExclusaoConvenio(int Aid) {
    using namespace ConConvenioDAODetail;
    TReturnError result;
    try {
        auto agreement = FConnection.GetDataSet(
            "SELECT FIRST 1 CONV_NUMERO, CONV_ANO FROM CON_CONVENIO WHERE ID = :ID", false);
        agreement->addParameter("ID", Aid).open();
        TClientDataSet& stored = agreement->DataSet();
        if (stored.IsEmpty())
            return result;
        stored.First();
        const TFieldValue numero = stored.ValueByName("CONV_NUMERO");
        const TFieldValue ano = stored.ValueByName("CONV_ANO");
        const int inteiro = NumeroInteiro(numero);
        for (const TReference& reference : kReferences) {
            TFieldValue compared = numero;
            if (!TextColumn(FConnection, reference.Table, reference.Number)) {
                // A number column cannot hold a number such as "12/2026".
                if (inteiro == kNullInt)
                    continue;
                compared = inteiro;
            }
            auto used = FConnection.GetDataSet(std::string("SELECT FIRST 1 1 AS ACHOU FROM ") +
                                                   reference.Table + " WHERE " + reference.Number +
                                                   " = :NUMERO AND " + reference.Year + " = :ANO",
                                               false);
            used->addParameter("NUMERO", compared).addParameter("ANO", ano).open();
            if (!used->DataSet().IsEmpty())
                result.add(nullptr, "undefined", reference.Message);
        }
        result.status = result.errorCount() == 0;
    } catch (const std::exception& e) {
        result.Clear();
        result.status = false;
        result.add(nullptr, "undefined", e.what());
    }
    return result;
}

/*
 * Builds LOA alteration documents in two stages from result sets of the authorising laws' data
 * access. Headers turns the rows of one decree group into a model per decree kind. Fill then loads
 * the lists of one such model, using as query keys the group, year, month and kind that Headers
 * stored in it, so Headers has to come first. Stamp passes a shipment id back for one year, group
 * and kind. Missing data ends the work with an exception, while odd numeric codes fall back to 0.
 */
#include "planning_tables/EsfingeLOAAlteracaoAssembler.hpp"

#include <map>
#include <stdexcept>
#include <string>

#include "domain/budget/ConDecretosDocumentos.hpp"
#include "framework/Ascii.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/StrictNumber.hpp"
#include "planning_tables/ConLeisAutorizativasDAO.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"

namespace EsfingeLOAAlteracaoAssemblerDetail {

// Shared by three cases that a caller cannot tell apart by the text: a kind that is not accepted,
// a group without rows, and a document without appropriation lines.
const char* const kNotFound = "Alteração LOA não encontrada";

// A whole number of a column (texts such as "02001" included); 0 for null or anything else.
int IntOf(TClientDataSet& ARow, const char* AColumn) {
    const TFieldValue value = ARow.ValueByName(AColumn);
    if (value.IsNull())
        return 0;
    if (const auto number = TStrictNumber::ToInt64(TAscii::Trim(value.AsString())))
        return static_cast<int>(*number);
    // Reached when the trimmed text is not a whole number. The column's own conversion gets a
    // second try, and its exception becomes 0 so that one odd code does not end the whole
    // document.
    try {
        return static_cast<int>(value.AsInteger());
    } catch (const std::exception&) {
        return 0;
    }
}

std::string TextOf(TClientDataSet& ARow, const char* AColumn) {
    return ARow.ValueByName(AColumn).AsString();
}

std::string AmountOf(TClientDataSet& ARow, const char* AColumn) {
    return TLibFunctions::CurToFBCur(ARow.ValueByName(AColumn).AsFloat());
}

// A query parameter read as a number: 0 when it is not one.
int QueryNumber(const std::string& AText) {
    // Surrounding blanks do not count: " 12 " gives 12. DocumentPath uses it for column texts too.
    return TStrictNumber::ToIntDef(TAscii::Trim(AText), 0);
}

// The decrees' PDF in the repository, in the entity's folder or the former shared one
// (TConDecretosDocumentos::StoredDocument); the entity's own place when the repository holds
// no file; empty when the group is not marked as stored there.
std::string DocumentPath(IConnection& AConnection, int AEntity, TClientDataSet& ARow) {
    std::string stored = TAscii::Trim(TextOf(ARow, "ARQ_REPOSITORIO"));
    // Any mark other than "S" ends here, before the repository is asked for the file.
    if (stored != "S")
        return "";
    const int year = QueryNumber(TextOf(ARow, "ANO_DATA"));
    const int month = QueryNumber(TextOf(ARow, "MES_DATA"));
    const int number = QueryNumber(TextOf(ARow, "SEQ_ARQUIVO"));
    // A file that is not found still yields a path, so an empty name stays reserved for groups
    // without the "S" mark.
    if (auto file =
            TConDecretosDocumentos::StoredDocument(AConnection, AEntity, year, month, number))
        return *file;
    return TConDecretosDocumentos::DocumentPlace(AEntity, year, month, number).Path;
}

// Walks the result set from its first row and hands the callback the same dataset each time,
// placed on the current row. The callback must read from it without moving the cursor, or rows
// would be skipped. An empty set makes no call. The result of a data access call can be passed in
// directly, because the temporary pointer lives until EachRow returns.
template <typename TFill>
void EachRow(const std::shared_ptr<IDataSet>& ARows, TFill AFill) {
    TClientDataSet& rows = ARows->DataSet();
    for (rows.First(); !rows.Eof(); rows.Next()) AFill(rows);
}

}  // namespace EsfingeLOAAlteracaoAssemblerDetail

// Groups the law rows by kind in one pass. Documents keep the order in which their kinds first
// appear: rows of kinds 5, 1 and 5 give two documents, first kind 5 with two PDF entries, then
// kind 1 with one.
TLoaAlteracaoDocuments TEsfingeLOAAlteracaoAssembler::Headers(IConnection& AConnection,
                                                              TRequestContent& ARequest) {
    using namespace EsfingeLOAAlteracaoAssemblerDetail;
    TKvDadosCompetencia context = ContextOf(ARequest);
    const auto group = ARequest.query.find("ndecreto2");
    // Just the absence of the parameter raises this message; a text that is not a number is
    // searched as group 0.
    if (group == ARequest.query.end())
        throw std::runtime_error("O query params ndecreto2 é obrigatório");
    const auto kind = ARequest.query.find("tipodecreto");
    // A blank "tipodecreto" counts as not given, and tipo then stays 0, which the query receives
    // when no kind was chosen.
    const bool oneKind = kind != ARequest.query.end() && !TAscii::Trim(kind->second).empty();
    const int tipo = oneKind ? QueryNumber(kind->second) : 0;
    // Without this test a text such as "abc" would be read as 0 and would pass for a request
    // without a kind.
    if (oneKind && tipo != 1 && tipo != 5)
        throw std::runtime_error(kNotFound);

    TConLeisAutorizativasDAOClass dao(nullptr, AConnection, ARequest);
    const auto rows =
        dao.getLOALeiOrcamentoAlteracao(context.exercicio, QueryNumber(group->second), tipo);
    TLoaAlteracaoDocuments documents;
    // Borrowed pointers to models owned by documents. They stay valid while that list grows, since
    // growth moves the owning pointers and not the models.
    std::map<int, TLeiOrcamentariaAnualAlteracaoModelClass*> byKind;
    EachRow(rows, [&](TClientDataSet& row) {
        const int rowKind = IntOf(row, "TIPO_DECRETO");
        // A new kind enters the map as a null pointer; taking a reference lets the model created
        // below be stored in the same entry.
        auto& document = byKind[rowKind];
        if (!document) {
            documents.push_back(std::make_unique<TLeiOrcamentariaAnualAlteracaoModelClass>());
            document = documents.back().get();
            // Year and month come from the request's context, not from the row, and Fill later
            // uses both as query keys.
            document->FanoOrcamento = context.exercicio;
            document->Fmes_mes = context.competencia;
        }
        // A kind decreed under several laws goes with its last law row's header.
        document->Fndecreto2 = IntOf(row, "NDECRETO2");
        document->FtipoTextoJuridico = rowKind;
        document->FnumeroTextoJuridico = TextOf(row, "NDECRETO2") + "/" + TextOf(row, "EXE_ANO");
        document->FdescricaoEmenta = TextOf(row, "JUSTIFICATIVA");
        document->FindicativoLeiOriginal = TextOf(row, "LEI_ORIGINAL");
        document->FnumeroLeiAutorizativa = TextOf(row, "LEI_NLEI") + "/" + TextOf(row, "LEI_ANO");
        document->FdataLeiAutorizativa = row.ValueByName("LEI_DATA").IsNull()
                                             ? TDateTime()
                                             : row.ValueByName("LEI_DATA").AsDateTime();
        // An entry is added even when the path is empty, so the number of entries equals the
        // number of law rows of the kind.
        document->FdocumentosArray.add().FnomeArquivo =
            DocumentPath(AConnection, context.entidade, row);
    });
    if (documents.empty())
        throw std::runtime_error(kNotFound);
    return documents;
}

// Adds to the model's lists without clearing them, so a second call on the same model would double
// every item.
void TEsfingeLOAAlteracaoAssembler::Fill(IConnection& AConnection, TRequestContent& ARequest,
                                         TLeiOrcamentariaAnualAlteracaoModelClass& AModel) {
    using namespace LoaAlteracao;
    using namespace EsfingeLOAAlteracaoAssemblerDetail;
    TConLeisAutorizativasDAOClass dao(nullptr, AConnection, ARequest);
    // The keys come from the model and not from the request: when the request names no kind, each
    // document still loads the rows of its own.
    const int id = AModel.Fndecreto2;
    const int year = AModel.FanoOrcamento;
    const int month = AModel.Fmes_mes;
    const int kind = AModel.FtipoTextoJuridico;

    EachRow(dao.getLOAUnidadesOrcamentariasAlteracao(id, year, month, kind),
            [&](TClientDataSet& row) {
                auto& item = AModel.FunidadesOrcamentariasArray.add();
                item.FcodigoUnidadeOrcamentaria = IntOf(row, "ORGAO_UNIDADE");
                item.FcodigoUnidadeGestora = IntOf(row, "IDENTIFICADOR_LRF");
                item.FdescricaoUnidadeOrcamentaria = TextOf(row, "ORG_DESCRICAO");
            });
    EachRow(dao.getLOAProjetosAtividadesAlteracao(id, year, month, kind), [&](TClientDataSet& row) {
        auto& item = AModel.FprojetosAtividadesArray.add();
        item.Ffuncao = IntOf(row, "DES_FUNCAO");
        item.FsubFuncao = IntOf(row, "DES_SUBFUNCAO");
        item.FcodigoAcao = IntOf(row, "AC_CODIGO");
        item.FnaturezaPoliticaPublica = IntOf(row, "NATUREZA_POLITICA");
        item.FdescricaoProjetos = TextOf(row, "DESCRICAO_PROJETOS");
        item.FdescricaoAtividades = TextOf(row, "DESCRICAO_ATIVIDADES");
    });
    // This query takes the year before the group, unlike its neighbours. Both are int, so the
    // compiler would not notice a swap.
    EachRow(dao.getLOATemasTranversaisAlteracao(year, id, month, kind), [&](TClientDataSet& row) {
        auto& item = AModel.FtemasTransversaisArray.add();
        item.FtipoAtualizacao = IntOf(row, "TIPO_ALTERACAO");
        item.FcodigoAcao = IntOf(row, "AC_CODIGO");
        item.Fmarcador = TextOf(row, "MARCADOR");
    });
    EachRow(dao.getLOAAltrecaoOrcamentaria(id, year, month, kind), [&](TClientDataSet& row) {
        auto& item = AModel.FalteracoesOrcamentariasArray.add();
        item.FtipoAlteracao = IntOf(row, "TIPO_ALTERACAO");
        item.FunidadeOrcamentaria = IntOf(row, "ORGAO_UNIDADE");
        item.FcodigoAcao = IntOf(row, "AC_CODIGO");
        item.FcategoriaEconomica = IntOf(row, "DES_C1");
        item.FgrupoNaturezaDespesa = IntOf(row, "DES_C2");
        item.FmodalidadeAplicacao = IntOf(row, "DES_C3");
        item.Felemento = IntOf(row, "DES_C4");
        item.FespecificacaoFontesRecursos = IntOf(row, "DRESP_CODIGO");
        item.FgrupoFontesRecursos = IntOf(row, "DRGRP_CODIGO");
        item.FvalorAlteracao = AmountOf(row, "VALOR_ALTERACAO");
    });
    // Tested after the loop because the row count is known only then. The units, actions and
    // themes already added stay in the model when this throws.
    if (AModel.FalteracoesOrcamentariasArray.qtd() == 0)
        throw std::runtime_error(kNotFound);
    EachRow(dao.getLOAFontesRecursosAlteracao(id, year, month, kind), [&](TClientDataSet& row) {
        auto& item = AModel.FfontesRecursosArray.add();
        item.FcodigoFonteRecursos = IntOf(row, "TIPO_DECRETO");
        item.FvalorFonteRecurso = AmountOf(row, "VALOR_FONTE");
    });
    // Numbers the publications 1, 2, 3 in row order, starting again for each document.
    int sequence = 0;
    EachRow(dao.getLOAPublicidadesAlteracao(id, year, month, kind), [&](TClientDataSet& row) {
        auto& item = AModel.FpublicidadesArray.add();
        item.FdataPublicacao = row.ValueByName("DATA_PUBLICACAO").IsNull()
                                   ? TDateTime()
                                   : row.ValueByName("DATA_PUBLICACAO").AsDateTime();
        item.FnomeVeiculoComunicacao = TextOf(row, "VEIC_COMUNICACAO");
        item.FnumeroSequencial = ++sequence;
        item.FurlPublicidade = TextOf(row, "URL");
        // A communication type the lookup table does not have goes as null.
        item.FtipoMeioComunicacao = row.ValueByName("CODIGO_TIPO_COMUNICACAO").IsNull()
                                        ? kNullInt
                                        : IntOf(row, "CODIGO_TIPO_COMUNICACAO");
    });
}

// The kind belongs to the key because Headers splits one group into a document per kind.
void TEsfingeLOAAlteracaoAssembler::Stamp(IConnection& AConnection, TRequestContent& ARequest,
                                          int AIdRemessa, int AExeAno, int ANdecreto2,
                                          int ATipoDecreto) {
    TConLeisAutorizativasDAOClass(nullptr, AConnection, ARequest)
        .setIdRemessaAlteracaoLOA(AIdRemessa, AExeAno, ANdecreto2, ATipoDecreto);
}

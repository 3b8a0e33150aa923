/*
 * Serves the HTTP routes of bank transfers: list, detail with balances and postings, save, switch
 * of the control note and delete, plus the printed note. A save completes and checks the model in
 * validaTransferencia, then stores the transfer, its postings and its control note in one
 * transaction, in that order, because the postings need the number and journal links of the stored
 * row. Book generation is queued afterwards in a second transaction whose failure does not undo
 * the save. Handlers work on the request's connection and pass it to each data object, so their
 * changes share the open transaction.
 */
#include "domain/treasury/ConTransferenciaController.hpp"

#include <stdexcept>
#include <string>
#include <vector>

#include "domain/accounting/BookQueueDAO.hpp"
#include "domain/accounting/ConNotasLancamentosPcaspDAO.hpp"
#include "domain/accounting/LibValida.hpp"
#include "domain/creditors/CreditorValues.hpp"
#include "domain/entities/ConConfiguracoesDAO.hpp"
#include "domain/entities/ConEntidadeDAO.hpp"
#include "domain/registries/FonterecursosDAO.hpp"
#include "domain/treasury/ConCcLancamentosDAO.hpp"
#include "domain/treasury/ConContaCorrenteDAO.hpp"
#include "domain/treasury/ConContaCorrenteFonteDAO.hpp"
#include "domain/treasury/ConDocumentoDAO.hpp"
#include "domain/treasury/ConTransferenciaDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/DateTime.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/Json.hpp"
#include "framework/Logs.hpp"
#include "framework/PostingMonths.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/SystemConfig.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/engine/ReportPrint.hpp"
#include "reports/engine/ReportValue.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConTransferenciaControllerDetail {

constexpr const char* kRoot = "api/v1/torvane/contabil/";
constexpr const char* kSaveFailure = "Não foi possível salvar a transferência";
constexpr const char* kSwitchFailure = "Não foi possível salvar a nota de estorno";
constexpr const char* kNotFound = "Transferência não encontrada.";
constexpr const char* kNaoLocalizada = "Transferência não localizada.";
constexpr const char* kFontesDiferentes =
    "Para Realizar tranferências entre contas correntes diferentes, a fontes de recursos devem "
    "ser iguais.";
constexpr const char* kSaldoInsuficiente = "Valor informado é maior que o valor disponível da Conta.";
// The queue receives one of these numbers with the keys that find the document: type and number of
// the transfer for the first, the note's code for the second.
constexpr int kTabelaTransferencia = 21;
constexpr int kTabelaNota = 33;

std::string Tag(const char* AMethod) {
    return std::string("[TConTransferenciaController.") + AMethod + "]";
}

bool None(int AValue) { return AValue == kNullInt; }
std::string N(int AValue) { return std::to_string(AValue); }

// The first ACount characters (code points) of a UTF-8 text.
std::string FirstChars(const std::string& AText, size_t ACount) {
    size_t chars = 0;
    for (size_t i = 0; i < AText.size(); ++i) {
        // UTF-8 continuation bytes have the top bits 10, so only a byte that starts a character is
        // counted. "nº 1" cut to 2 characters gives "nº", which is 3 bytes, because the cut waits
        // for the start of the third character. A multi-byte character is thus never split.
        if ((static_cast<unsigned char>(AText[i]) & 0xC0) != 0x80) {
            if (chars == ACount)
                return AText.substr(0, i);
            ++chars;
        }
    }
    return AText;
}

// Day, month and year of a pt-BR date; all 0 for a blank one. Anything else is refused.
TDateTime::TParts DateParts(const std::string& AText) {
    const std::string text = TAscii::Trim(AText);
    if (text.empty()) {
        // No real date has month or year 0, so callers can tell a blank date from a valid one
        // without a separate flag.
        TDateTime::TParts none;
        none.Year = none.Month = none.Day = 0;
        return none;
    }
    const auto parsed = TryStrToDate(text);
    if (!parsed)
        throw std::invalid_argument("Data inválida '" + text + "'");
    return parsed->Decode();
}

// A funding source text as the whole number the balances take (0 when there is none).
int FonteNumero(const std::string& AText) {
    const std::string text = TAscii::Trim(AText);
    if (text.empty())
        return 0;
    // The whole text must be a number. Something like "15x" raises an exception instead of being
    // read as 15, since a wrong source would give the balance of other money.
    const auto value = TStrictNumber::ToInt64(text);
    if (!value)
        throw std::invalid_argument("Fonte de recursos inválida '" + text + "'");
    return static_cast<int>(*value);
}

// The unset marker becomes an empty text, so that its numeric value never shows up in a source
// code or counts as a filled member.
std::string FonteTexto(int AValue) { return None(AValue) ? std::string() : N(AValue); }

// The bank account of that code in the entity (below 1: the request's); nullptr when none.
std::shared_ptr<TConContaCorrente> Conta(THorseRequest& Req, IConnection& AConnection,
                                         int ACocCodigo, int AEntidade) {
    auto list = TConContaCorrenteDAO(AConnection)
                    .getContaCorrente(Req, {{"cocCodigo", N(ACocCodigo)}}, AEntidade);
    return list && !list->Items.empty() ? list->Items.front() : nullptr;
}

// The stored transfer of those keys (first row); nullptr when none.
std::shared_ptr<TConTransferencia> Stored(THorseRequest& Req, IConnection& AConnection,
                                          const TQueryDict& AKeys) {
    auto list = TConTransferenciaDAO(AConnection).getConTransferencia(Req, AKeys);
    return list && !list->Items.empty() ? list->Items.front() : nullptr;
}

// The amount that the stored transfer of the save already takes from the credit account's
// source up to the new date: the balance counts it, and the change replaces it.
double ValorGravado(IConnection& AConnection, const TConTransferenciasDetalhe& m) {
    // A body may name its transfer by id or only by number. The id is preferred; without one, the
    // query below finds it by exercise, entity, type and number. The type is part of the key
    // because types share numbers.
    int id = m.Fid;
    if (None(id) || id < 1) {
        if (None(m.Ftrans_codigo) || m.Ftrans_codigo < 1)
            return 0;
        auto found = AConnection.GetDataSet(
            "SELECT ID FROM CON_TRANSFERENCIA WHERE EXE_ANO = :EXE AND ENT_CODIGO = :ENT"
            " AND TRANS_TIPO = :TIPO AND TRANS_CODIGO = :COD",
            false);
        found->addParameter("EXE", m.Fexe_ano)
            .addParameter("ENT", m.Fent_codigo)
            .addParameter("TIPO", m.Ftrans_tipo)
            .addParameter("COD", m.Ftrans_codigo);
        found->open();
        found->DataSet().First();
        // Without a stored row nothing has been taken from the account, so there is nothing to
        // give back.
        if (found->DataSet().Eof() || found->DataSet().ValueByName("ID").IsNull())
            return 0;
        id = static_cast<int>(found->DataSet().ValueByName("ID").AsInteger());
    }
    // Sums the outgoing postings that the balance already counts, so its conditions follow the
    // balance: same account, same source, not manual, dated up to the new date. If the stored
    // posting is of day 20 and the change moves it to day 10, the balance of day 10 does not
    // contain it and the sum is 0. The same holds when the change picks another credit account.
    auto sum = AConnection.GetDataSet(
        "SELECT CAST(COALESCE(SUM(L.CCL_VALOR), 0) AS NUMERIC(18,2)) AS VALOR"
        " FROM CON_TRANSFERENCIA T JOIN CON_CC_LANCAMENTOS L ON L.ID_LVRDIARIO = T.ID_LVRDIARIO"
        " AND L.ENT_CODIGO = T.ENT_CODIGO AND L.EXE_ANO = T.EXE_ANO"
        " WHERE T.ID = :ID AND T.ENT_CODIGO = :ENT AND T.EXE_ANO = :EXE"
        " AND L.CCL_OPERACAO = 'DB' AND L.COC_CODIGO = :COC"
        " AND L.FONTE_IDUSO = :IDUSO AND L.FONTE_RECURSOS = :FONTE"
        " AND L.DESDOBRAMENTO_FONTE = :DESD AND L.CCL_LANC_MANUAL = 0 AND L.CCL_DATA <= :DATA",
        false);
    sum->addParameter("ID", id)
        .addParameter("ENT", m.Fent_codigo)
        .addParameter("EXE", m.Fexe_ano)
        .addParameter("COC", m.Fcoc_codigo_credito)
        .addParameter("IDUSO", m.Ffonte_iduso_cd)
        .addParameter("FONTE", FonteNumero(m.Ffonte_recursos_cd))
        .addParameter("DESD", m.Fdesdobramento_fonte_cd)
        .addParameter("DATA", TCreditorValues::PtBrDate(m.Ftrans_data));
    sum->open();
    sum->DataSet().First();
    const TFieldValue value = sum->DataSet().ValueByName("VALOR");
    if (value.IsNull())
        return 0;
    // The driver may return the NUMERIC as a double or in another form. The second case goes
    // through its text, and a text that is no decimal counts as 0.
    if (const auto* number = std::get_if<double>(&value.Variant()))
        return *number;
    return TStrictNumber::ToDecimal(value.AsString()).value_or(0);
}

TJson WithRequest(const TConTransferenciasDetalhe& AModel, const std::string& ARequest) {
    TJson answer = AModel.Marshal();
    // With a blank request the key is left out of the answer. Valid JSON text is embedded as a
    // structure, so the client does not have to parse it again; any other text is kept as a plain
    // string.
    if (!TAscii::Trim(ARequest).empty()) {
        TJson parsed = TJsonText::Parse(ARequest);
        answer["processoContabilizacao"] = parsed.is_discarded() ? TJson(ARequest) : parsed;
    }
    return answer;
}

std::shared_ptr<TConTransferenciasDetalhe> BodyTransfer(THorseRequest& Req) {
    // nullptr means that there is no JSON object in the body. Values that do not convert raise an
    // exception in FromJson instead, so callers handle the two cases separately.
    const TJson* body = TResourceHandler::BodyObject(Req);
    if (body == nullptr)
        return nullptr;
    return TConTransferenciasDetalhe::FromJson(*body);
}

// The queueing of a saved transfer for book generation (table 21, and the receiving entity's
// month for type 1) and of its control note (table 33); gives the book-generation request.
std::string Enfileira(const TConTransferenciasDetalhe& m, int ASepararControle,
                      TRequestContent& ASnapshot, IConnection& AConnection,
                      const TKvDadosCompetencia& dados, const std::string& ALivros) {
    // The connection is handed over, so this request is written on the caller's connection
    // together with the queue entries below.
    const std::string request = TLibValida::Gerar_livros_balanco({
        .Data = m.Ftrans_data,
        .Tabela = kTabelaTransferencia,
        .Documento = {.Chaves = {{TBookColumn::TransTipo, m.Ftrans_tipo},
                                 {TBookColumn::TransCodigo, m.Ftrans_codigo}}},
        .EntidadeRequisicao = dados.entidade,
        .Exercicio = dados.exercicio,
        .Usuario = dados.idusuario,
        .NomeUsuario = dados.user,
        .Livros = ALivros,
        .Requisicao = ASnapshot,
        .Conexao = &AConnection,
    });
    TConNclistaGeracaoDAO queue(&AConnection);
    // The deposit of a type 1 transfer is posted in the other entity, whose books change as well,
    // so that entity gets its own entry with the same type and number.
    if (m.Ftrans_tipo == 1)
        queue.getInserir_livros_tela(
            dados.exercicio, dados.entidade, dados.idusuario, dados.user, ASnapshot, m.Ftrans_mes,
            m.Ftrans_data, kTabelaTransferencia,
            {.Chaves = {{TBookColumn::TransTipo, 1}, {TBookColumn::TransCodigo, m.Ftrans_codigo}}},
            m.Fent_codigo_trans, "");
    if (ASepararControle == 1) {
        const TQueryDict keys{{"transCodigo", N(m.Ftrans_codigo)}};
        // The note is looked up by the transfer's number because the queue needs the note's own
        // code. When no note exists, nothing is queued for it.
        auto notes =
            TConNotasLancamentosPcaspDAO(AConnection).getConNotasLancamentosPcasp(ASnapshot, keys);
        if (notes && !notes->Items.empty())
            queue.getInserir_livros_tela(
                dados.exercicio, dados.entidade, dados.idusuario, dados.user, ASnapshot,
                m.Ftrans_mes, m.Ftrans_data, kTabelaNota,
                {.Chaves = {{TBookColumn::Codigo, notes->Items.front()->Fcodigo}}},
                m.Fent_codigo_trans, "");
    }
    return request;
}

// After the commit the transfer and its postings are stored: a failure of the queueing is
// logged and the save still succeeds, so that a retry never moves the money twice.
std::string EnfileiraAposGravar(const std::string& ATag, const TConTransferenciasDetalhe& m,
                                int ASepararControle, TRequestContent& ASnapshot,
                                IConnection& AConnection, const TKvDadosCompetencia& dados,
                                const std::string& ALivros) {
    std::string request;
    try {
        // A transaction of its own, so the queue entries are stored together or not at all, apart
        // from the save that is already committed.
        TResourceHandler::InTransaction(AConnection, [&] {
            request = Enfileira(m, ASepararControle, ASnapshot, AConnection, dados, ALivros);
        });
    } catch (const std::exception& e) {
        // The request text may already be filled when a later step fails. It then describes
        // entries that were rolled back, so it is emptied, and the answer goes out without
        // "processoContabilizacao".
        request.clear();
        TLibFunctions::PrintLogs(Tlogs{ATag, std::string("Falha ao enfileirar a contabilização"
                                                         " da transferência ") +
                                                 N(m.Ftrans_codigo) + ": " + e.what()},
                                 true);
    }
    return request;
}

void List(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    auto list = TConTransferenciaDAO(*connection).getConTransferencia(Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void ListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    IConnection& conn = *connection;
    auto list = TConTransferenciaDAO(conn).getConTransferencia(Req);
    // The detail is built from the first row of the request's own filter. An empty result raises
    // an exception, which goes to the guarded route, rather than an empty answer.
    if (!list || list->Items.empty())
        throw std::runtime_error(kNaoLocalizada);
    // The list gives plain transfers, and the detail is a derived type. The trip through JSON
    // copies the members of the shared table into a new detail object, which starts without
    // postings.
    auto detail = TConTransferenciasDetalhe::FromJson(list->Items.front()->Marshal());
    if (!detail)
        throw std::runtime_error(kNaoLocalizada);
    TConTransferenciasDetalhe& m = *detail;
    const TKvDadosCompetencia dados = [&] {
        TKvDadosCompetencia values = ContextOf(Req);
        return values;
    }();
    // Source descriptions are looked up by code, iduso and desdobramento together. When no source
    // matches, the target text is left as it was.
    const auto descricaoFonte = [&](const std::string& AFonte, int AIduso, int ADesd,
                                    std::string& AInto) {
        auto fontes = TFonterecursosDAO(conn).getTboFonterecursos(
            Req, {{"codFonte", AFonte}, {"iduso", N(AIduso)}, {"cod_desdobramento", N(ADesd)}});
        if (fontes && !fontes->Items.empty())
            AInto = fontes->Items.front()->Fdescricao;
    };
    TConContaCorrenteFonteDAO fontes(conn);
    descricaoFonte(m.Ffonte_recursos_cd, m.Ffonte_iduso_cd, m.Fdesdobramento_fonte_cd,
                   m.Ffonte_descricao_cd);
    const std::string livro = N(m.Flvr_razao_fin);
    // The ledger link goes along as the stopping point, so the balance is the one before this
    // transfer and not the one after it.
    double saldo = fontes.getSaldoCc(Req, m.Ffonte_iduso_cd, FonteNumero(m.Ffonte_recursos_cd),
                                     m.Fdesdobramento_fonte_cd, m.Fcoc_codigo_credito,
                                     m.Fent_codigo, m.Ftrans_data, livro);
    // The current balance is derived from the previous one rather than queried again. With 500
    // before and a transfer of 120, the credit side shows 500 and 380; a receiving account with 80
    // before shows 80 and 200. The sign differs by side: the credit account loses the amount and
    // the debit account gains it.
    m.Fsaldoanteriorcd = saldo;
    m.Fsaldoatualcd = TLibFunctions::TotalSemArredondar(saldo, 2) -
                      TLibFunctions::TotalSemArredondar(m.Ftrans_valor, 2);
    // The deposit of a type 1 transfer carries the receiving side's ledger link: the balance
    // before it stops there, not after its own amount.
    saldo = fontes.getSaldoCc(Req, m.Ffonte_iduso_db, FonteNumero(m.Ffonte_recursos_db),
                              m.Fdesdobramento_fonte_db, m.Fcoc_codigo_debito,
                              m.Ftrans_tipo == 1 ? m.Fent_codigo_trans : m.Fent_codigo,
                              m.Ftrans_data,
                              m.Ftrans_tipo == 1 ? N(m.Flvr_razao_fin2) : livro);
    m.Fsaldoanteriordb = saldo;
    m.Fsaldoatualdb = TLibFunctions::TotalSemArredondar(m.Ftrans_valor, 2) +
                      TLibFunctions::TotalSemArredondar(saldo, 2);
    descricaoFonte(m.Ffonte_recursos_db, m.Ffonte_iduso_db, m.Fdesdobramento_fonte_db,
                   m.Ffonte_descricao_db);
    auto documentos =
        TConDocumentoDAO(conn).getConDocumento(Req, {{"docCodigo", N(m.Fdoc_codigo)}});
    if (documentos && !documentos->Items.empty())
        m.Fdoc_documento = documentos->Items.front()->Fdoc_documento;
    // Appends the postings of one journal link. Each is copied through JSON, so the detail owns
    // its own objects and does not share those of the list.
    const auto postings = [&](int ALink, int AEntidade) {
        auto rows = TConCcLancamentosDAO(conn).getConCcLancamentos(Req, {{"idlvrdiario", N(ALink)}},
                                                                   AEntidade);
        if (!rows)
            return;
        for (const auto& row : rows->Items)
            if (row)
                m.FFinanceiro.push_back(JsonToModel<TConCcLancamentos>(row->Marshal()));
    };
    // The two sides of a type 1 transfer are stored under different entities and journal links, so
    // one query cannot find both. The outgoing side is read first and the deposit is added after
    // it.
    postings(m.Fid_lvrdiario, dados.entidade);
    if (m.Ftrans_tipo == 1)
        postings(m.Fid_lvrdiario2, m.Fent_codigo_trans);
    TResourceHandler::AnswerModel(Req, Res, detail.get());
}

void InsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    // A copy of the request's content taken at the start, which the queueing after the commit
    // uses.
    TRequestContent snapshot(&Req);
    TKvDadosCompetencia dados = ContextOf(Req);
    auto connection = TRegisterResource::RequestConnection(Req);
    auto model = BodyTransfer(Req);
    if (!model)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    TConTransferenciasDetalhe& m = *model;
    // The transfer belongs to the request's entity and exercise, whatever the body says: the
    // access check of the request covers that entity only.
    m.Fent_codigo = dados.entidade;
    m.Fexe_ano = dados.exercicio;
    m.Fusuario = dados.idusuario;
    // Kept before the save, because AppendEditRecord receives the model by reference and the value
    // it leaves in Fseparar_controle is compared with this one further down.
    const int requested = m.Fseparar_controle;
    // A change names its transfer by id (or by its number); a negative number is none.
    const bool change = (!None(m.Fid) && m.Fid > 0) || (!None(m.Ftrans_codigo) && m.Ftrans_codigo > 0);
    // The content of the body decides between insert and change, not the HTTP verb: a POST with id
    // 7 is a change, and a PUT with neither id nor number inserts.
    const TTipoAcaoGravar action = change ? TTipoAcaoGravar::tpPut : TTipoAcaoGravar::tpPost;
    const TReturnError errors =
        TConTransferenciaController::validaTransferencia(m, *connection, action, Req);
    // Validation also fills members that the save relies on, such as the reduced account codes, so
    // it must run before AppendEditRecord. It stands outside the transaction, and a refusal leaves
    // nothing to undo.
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    // Transfer, postings and note succeed or fail together: an exception in one of these steps
    // must not leave a transfer without its postings.
    TResourceHandler::InTransaction(*connection, [&] {
        TConTransferenciaDAO dao(*connection);
        dao.AppendEditRecord(m, action, Req);
        // The postings of the transfer are those of the body: the stored ones are replaced.
        if (action == TTipoAcaoGravar::tpPut)
            dao.DeleteLancamentos(m);
        // Must follow AppendEditRecord: the postings take the transfer's number for their history
        // and its journal and ledger links, which a new transfer has only once it is stored.
        TConTransferenciaController::gerarLancamentosTransferencia(m, *connection, Req);
        // The note is touched only when the setting changes. The old one is removed first, so
        // switching on never leaves two. From 0 to 1 a note is created and 1 is stored; from 1 to
        // 0 the note goes and 0 is stored. Only type 0 gets a new note or has its setting written.
        if (m.Fseparar_controle != requested) {
            TConNotasLancamentosPcaspDAO notes(*connection);
            notes.DeleteRecordByIdTransferencia(m.Ftrans_codigo, m.Fexe_ano, m.Fent_codigo);
            if (m.Ftrans_tipo == 0 && requested == 1)
                notes.gerarNotaTransferencia(Req, m.Ftrans_data, m.Ftrans_codigo, m.Fexe_ano,
                                             m.Fent_codigo, m.Ftrans_valor);
            if (m.Ftrans_tipo == 0) {
                dao.setSeparaNotas(Req, m.Ftrans_codigo, requested);
                m.Fseparar_controle = requested;
            }
        }
    });
    // The book number is passed on when the transfer has one of 1 or above; otherwise the text is
    // empty.
    const std::string request = EnfileiraAposGravar(
        Tag("doInsertUpdate"), m, requested, snapshot, *connection, dados,
        !None(m.Fnclvr_lcto) && m.Fnclvr_lcto >= 1 ? N(m.Fnclvr_lcto) : std::string());
    Res.Status(200).Send(TReturnDefault::getReturn(Req, true, WithRequest(m, request), ""));
}

void UpdateControle(THorseRequest& Req, THorseResponse& Res) {
    TRequestContent snapshot(&Req);
    TKvDadosCompetencia dados = ContextOf(Req);
    auto connection = TRegisterResource::RequestConnection(Req);
    auto body = BodyTransfer(Req);
    if (!body)
        throw std::runtime_error(kSwitchFailure);
    // Both keys are needed to find one transfer. Without this test the unset marker would be sent
    // to the query as if it were a number.
    if (None(body->Ftrans_codigo) || None(body->Ftrans_tipo))
        throw std::runtime_error(kNotFound);
    // The stored transfer of that number and type: types share numbers, and the notes are
    // built from what is stored, not from the body.
    auto stored = Stored(Req, *connection,
                         {{"transCodigo", N(body->Ftrans_codigo)}, {"transTipo", N(body->Ftrans_tipo)}});
    if (!stored)
        throw std::runtime_error(kNotFound);
    // From here on the stored transfer is used. The body contributes just the requested setting,
    // so other changes in it have no effect.
    auto model = TConTransferenciasDetalhe::FromJson(stored->Marshal());
    TConTransferenciasDetalhe& m = *model;
    const int requested = body->Fseparar_controle;
    // The month is checked against the stored date and before the transaction, so a refusal comes
    // before notes are removed.
    TPostingMonths(*connection).Posted(m.Fent_codigo, m.Ftrans_data).Require();
    TResourceHandler::InTransaction(*connection, [&] {
        // Asking for the setting that is already stored changes nothing, and types other than 0
        // have no note to switch. Both cases still go on to the queueing and a successful answer.
        if (m.Fseparar_controle != requested && m.Ftrans_tipo == 0) {
            TConNotasLancamentosPcaspDAO notes(*connection);
            notes.DeleteRecordByIdTransferencia(m.Ftrans_codigo, m.Fexe_ano, m.Fent_codigo);
            if (requested == 1)
                notes.gerarNotaTransferencia(Req, m.Ftrans_data, m.Ftrans_codigo, m.Fexe_ano,
                                             m.Fent_codigo, m.Ftrans_valor);
            TConTransferenciaDAO(*connection).setSeparaNotas(Req, m.Ftrans_codigo, requested);
            m.Fseparar_controle = requested;
        }
    });
    // Types other than 0 pass 0, which skips the search for a control note.
    const std::string request =
        EnfileiraAposGravar(Tag("doUpdateControle"), m, m.Ftrans_tipo == 0 ? requested : 0,
                            snapshot, *connection, dados, "");
    Res.Status(200).Send(TReturnDefault::getReturn(Req, true, WithRequest(m, request), ""));
}

void DeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    const int id = TResourceHandler::IntParam(Req, "id", "transferência");
    auto connection = TRegisterResource::RequestConnection(Req);
    TConTransferenciaDAO dao(*connection);
    // The exclusion rules are asked before the transaction. A refusal is answered as a validation
    // result with its own messages.
    const TReturnError errors = dao.ValidaExclusao(id);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    // Read before anything is deleted: number, exercise, entity and journal links are needed to
    // remove notes and postings, and they cannot be read once the row is gone.
    auto list = dao.getConTransferencia(Req, {{"id", N(id)}});
    if (!list || list->Items.empty())
        return TResourceHandler::AnswerError(Res, kNotFound, 200);
    // A protocolled month deletes nothing: the failure undoes the notes' removal as well.
    struct TProtocolado {};
    bool deleted = false;
    try {
        TResourceHandler::InTransaction(*connection, [&] {
            TConNotasLancamentosPcaspDAO notes(*connection);
            for (const auto& item : list->Items)
                notes.DeleteRecordByIdTransferencia(item->Ftrans_codigo, item->Fexe_ano,
                                                    item->Fent_codigo);
            // A false result means the transfer was not deleted. Returning normally would commit
            // the removal of the notes, so an exception is the way out of the transaction.
            if (!dao.DeleteRecordById(id))
                throw TProtocolado{};
            // The postings go after the transfer, by the keys held in the list, and only once the
            // transfer itself has been deleted.
            for (const auto& item : list->Items) dao.DeleteLancamentos(*item);
            deleted = true;
        });
    } catch (const TProtocolado&) {
        // TProtocolado is not a std::exception, so the code does not rely on the transaction
        // helper having rolled back for it. The test avoids a second rollback when it already has.
        if (connection->InTransaction())
            connection->RollBackTransaction();
        deleted = false;
    }
    if (!deleted)
        return TResourceHandler::AnswerError(Res, kNotFound, 200);
    Res.Status(200).Send(TReturnDefault::getReturn(true, "Transferência excluída.", ""));
}

// The printed note of transfers.
std::string NotaTransferencia(TReportPrint::TContext& AContext) {
    TReportParams& params = AContext.Params;
    TFastReportPrintDAO& shared = AContext.Shared;
    auto rows = TConTransferenciaDAO(AContext.Connection).getTransferenciaNotaReport(params);
    // Runs for each row the report moves to, because the signatures depend on the transfer's date.
    // The captured params and shared belong to the report's context, which has to outlive the
    // printing.
    const auto signatures = [&params, &shared](const IDataSetCursor& ARow) {
        if (ARow.Eof() || !params.request)
            return;
        // A missing column or a null date gives an empty text instead of an error, so the
        // signatures are still requested.
        const int field = ARow.FieldIndex("TRANS_DATA");
        const TFieldValue date = field < 0 ? TFieldValue() : ARow.Value(field);
        const std::string text =
            date.IsNull() ? std::string() : FormatDateTime("dd/mm/yyyy", date.AsDateTime());
        // The result replaces the data set in the parameters, and the next row passes it in again,
        // so there is one signature set at a time, the one for the current row.
        params.DataSetAssinaturas = shared.getAssinaturas(
            params.DataSetAssinaturas, N(params.EntidadeSelecionada), N(params.TagRelatorio),
            *params.request, text, "00", "000");
    };
    AContext.Report.AddDataSet("CDS_Transferencia_Financeira", rows, true);
    // The data set must be registered under this name first, since the handler is attached by that
    // name.
    AContext.Report.AfterScroll("CDS_Transferencia_Financeira", signatures);
    // The layout follows the filter: 0 prints the first form and any other value the second.
    return AContext.Filter.tipolancamento != 0 ? "Transf_Financeira2.fr3" : "Transf_Financeira.fr3";
}

}  // namespace ConTransferenciaControllerDetail

// Collects the problems of a transfer instead of stopping at the first, so the user sees them in
// one answer. It also changes the model: it clears or fills the other entity's members, completes
// missing sources from the postings and sets the account codes. The order matters, because the
// source comparison and the balance query use what the postings have completed.
TReturnError TConTransferenciaController::validaTransferencia(TConTransferenciasDetalhe& AModel,
                                                              IConnection& Aconnection,
                                                              TTipoAcaoGravar ATipoAcaoGravar,
                                                              THorseRequest& Req) {
    using namespace ConTransferenciaControllerDetail;
    TReturnError errors;
    errors.Clear();
    errors.status = true;
    TConTransferenciasDetalhe& m = AModel;
    // An exception from a query or a conversion, such as an invalid date, becomes an entry of the
    // result. Callers have to look at status and need no handler for it.
    try {
        TKvDadosCompetencia dados = ContextOf(Req);
        TRequestContent snapshot(&Req);
        const TDateTime::TParts date = DateParts(m.Ftrans_data);
        // A change can touch two months, that of the new date and that of the stored transfer, so
        // both enter the check. The stored one is given by id and by number, since a body may
        // carry just one of them.
        TPostingMonths(Aconnection)
            .Posted(dados.entidade, m.Ftrans_data)
            .Stored(TPostedDocuments::Transfer, {m.Fid})
            .Stored(TPostedDocuments::TransferByNumber,
                    {m.Ftrans_codigo, m.Ftrans_tipo, m.Fexe_ano, m.Fent_codigo})
            .AddTo(errors, "transData");
        if (None(m.Ftrans_tipo))
            errors.add(&m, "trans_tipo", "O campo Tipo da Transferência está em branco.");
        if (None(m.Fdoc_codigo) || m.Fdoc_codigo < 1)
            errors.add(&m, "doc_codigo", "O campo tipo de documento está em branco.");
        // A blank date has month 0, so for a normal month it is reported here, without a month
        // name. The year test below skips year 0 to avoid a second message for the same blank
        // date.
        if (date.Month != dados.competencia)
            errors.add(&m, "trans_data",
                       std::string("Você está tentando lançar um Registro com a data no mês de ") +
                           (date.Month >= 1 && date.Month <= 12 ? MonthName(date.Month) : "") +
                           ". Não é permitido o lançamento de um registro fora do mês selecionado "
                           "no momento");
        if (date.Year != 0 && date.Year != dados.exercicio)
            errors.add(&m, "trans_data",
                       "Você está tentando lançar uma Transferência com a data fora do "
                       "exercício selecionado. Não é permitido o lançamento de uma "
                       "Transferência fora do exercício selecionado no momento");
        // The source as one text for comparison: iduso 1, source "500" and desdobramento 0 give
        // "1500.0". Unset parts count as empty.
        const auto fonteDb = [&] {
            return FonteTexto(m.Ffonte_iduso_db) + m.Ffonte_recursos_db + "." +
                   FonteTexto(m.Fdesdobramento_fonte_db);
        };
        const auto fonteCd = [&] {
            return FonteTexto(m.Ffonte_iduso_cd) + m.Ffonte_recursos_cd + "." +
                   FonteTexto(m.Fdesdobramento_fonte_cd);
        };
        if (TLibFunctions::getVersaoEstado() == "MS" && m.Ftrans_tipo == 0 &&
            m.Fcoc_codigo_debito != m.Fcoc_codigo_credito && fonteDb() != fonteCd())
            errors.add(&m, "undefined", kFontesDiferentes);
        if (None(m.Fcoc_codigo_credito) || m.Fcoc_codigo_credito < 0)
            errors.add(&m, "coc_codigo_credito",
                       "O Campo código da conta de crédito não pode ficar em branco.");
        if (None(m.Fcoc_codigo_debito) || m.Fcoc_codigo_debito < 0)
            errors.add(&m, "coc_codigo_debito",
                       "O Campo código da conta de débito não pode ficar em branco.");
        // A transfer inside one entity has no second entity. Clearing these members keeps
        // leftovers of the body out of the stored row and makes the debit account be looked up in
        // the request's entity further down. An unset type takes the other branch, so it is also
        // asked for an entity.
        if (m.Ftrans_tipo == 0) {
            m.Fpnl_concedida = kNullInt;
            m.Fpnl_recebida = kNullInt;
            m.Fent_codigo_trans = kNullInt;
        } else {
            if (None(m.Fent_codigo_trans) || m.Fent_codigo_trans < 1)
                errors.add(&m, "ent_codigo_trans", "O Campo entidade não pode ficar em branco.");
            // The received code comes from the transfer's own entity and the granted code from the
            // other one, each from a different member of the entity record.
            TConEntidadeDAO entidades(Aconnection);
            auto recebida = entidades.getEntidades(Req, {{"entCodigo", N(m.Fent_codigo)}});
            if (recebida && !recebida->Items.empty())
                m.Fpnl_recebida = recebida->Items.front()->Fpnl_codigo2;
            auto concedida = entidades.getEntidades(Req, {{"entCodigo", N(m.Fent_codigo_trans)}});
            if (concedida && !concedida->Items.empty())
                m.Fpnl_concedida = concedida->Items.front()->Fpnl_codigo;
        }
        if (m.FFinanceiro.empty())
            errors.add(nullptr, "undefined", "Os dados do financeiro estão em branco.");
        // Each posting is checked on its own, and its errors are attached to that posting. The
        // value 0 is accepted for account, iduso, source and desdobramento; only unset or negative
        // ones are refused.
        for (const auto& item : m.FFinanceiro) {
            if (!item)
                continue;
            TConCcLancamentos& p = *item;
            if (TAscii::Trim(p.Fccl_operacao).empty())
                errors.add(&p, "ccl_operacao", "O campo operação do financeiro está em branco.");
            if (None(p.Fcoc_codigo) || p.Fcoc_codigo < 0)
                errors.add(&p, "coc_codigo",
                           "O campo código da conta corrente do financeiro está em branco.");
            if (None(p.Ffonte_iduso) || p.Ffonte_iduso < 0)
                errors.add(&p, "fonte_iduso", "O campo iduso do financeiro está em branco.");
            if (None(p.Ffonte_recursos) || p.Ffonte_recursos < 0)
                errors.add(&p, "fonte_recursos",
                           "O campo fonte de recursos do financeiro está em branco.");
            if (None(p.Fdesdobramento_fonte) || p.Fdesdobramento_fonte < 0)
                errors.add(&p, "desdobramento_fonte",
                           "O campo desdobramento da fonte do financeiro está em branco.");
            const std::string operacao = TAscii::Trim(p.Fccl_operacao);
            // A transfer's posting leaves an account ("DB") or reaches one ("CD"): any other
            // operation would be stored as a bank row of neither side.
            if (!operacao.empty() && operacao != "DB" && operacao != "CD")
                errors.add(&p, "ccl_operacao",
                           "A operação do financeiro deve ser DB (saída da conta de crédito) ou "
                           "CD (entrada na conta de débito).");
            // Completes one side of the transfer from a posting where the transfer left it open.
            // For iduso and desdobramento 0 also counts as open, so a transfer with desdobramento
            // 0 and a posting with 5 ends with 5. Account 0 is kept. A source text that is already
            // there wins over the posting's.
            const auto fill = [&p](int& AIduso, std::string& AFonte, int& ADesd, int& AConta) {
                if (None(AIduso) || AIduso < 1)
                    AIduso = p.Ffonte_iduso;
                if (AFonte.empty())
                    AFonte = FonteTexto(p.Ffonte_recursos);
                if (None(ADesd) || ADesd < 1)
                    ADesd = p.Fdesdobramento_fonte;
                if (None(AConta) || AConta < 0)
                    AConta = p.Fcoc_codigo;
            };
            // "DB" describes the side the money leaves and fills the Cd members, while "CD" fills
            // the Db members. The crossed names are intended here.
            if (operacao == "DB")
                fill(m.Ffonte_iduso_cd, m.Ffonte_recursos_cd, m.Fdesdobramento_fonte_cd,
                     m.Fcoc_codigo_credito);
            else if (operacao == "CD")
                fill(m.Ffonte_iduso_db, m.Ffonte_recursos_db, m.Fdesdobramento_fonte_db,
                     m.Fcoc_codigo_debito);
        }
        // The accounts' reduced PCASP codes and the balance control come from the accounts
        // themselves, never from the body: the list finds the transfer through them.
        int controlaSaldo = 0;
        // -1 asks for the account in the request's entity. If no account is found, the balance
        // control stays off and the code in the model is not replaced.
        if (auto conta = Conta(Req, Aconnection, m.Fcoc_codigo_credito, -1)) {
            controlaSaldo = conta->Fcoc_controla_saldo == 1 ? 1 : 0;
            m.Ftrans_conta_credito = conta->Fpnl_codreduzido;
        }
        // For type 1 the receiving account belongs to the other entity, and account codes are
        // looked up per entity, so the same code in the request's entity could be a different
        // account.
        if (auto conta = Conta(Req, Aconnection, m.Fcoc_codigo_debito,
                               None(m.Fent_codigo_trans) ? -1 : m.Fent_codigo_trans))
            m.Ftrans_conta_debito = conta->Fpnl_codreduzido;
        // Compared after the loop above, because the postings may have supplied the missing parts
        // of either side.
        const bool sameSources = m.Ffonte_iduso_db == m.Ffonte_iduso_cd &&
                                 m.Ffonte_recursos_db == m.Ffonte_recursos_cd &&
                                 m.Fdesdobramento_fonte_db == m.Fdesdobramento_fonte_cd;
        // Within one entity a transfer must change something. Account 10 to account 10 with the
        // same source is refused; account 10 to 10 with another source passes as a move between
        // sources. Once the accounts differ, or the type is 1, the source has to be the same on
        // both sides.
        if (m.Ftrans_tipo == 0 && m.Fcoc_codigo_debito == m.Fcoc_codigo_credito && sameSources)
            errors.add(nullptr, "undefined",
                       " As contas de crédito e débito e as suas fontes de recursos são iguais.");
        if ((m.Ftrans_tipo == 1 || m.Fcoc_codigo_credito != m.Fcoc_codigo_debito) && !sameSources)
            errors.add(nullptr, "undefined", kFontesDiferentes);
        // Queried even when the account itself does not control its balance, because the entity's
        // setting further down may still require the comparison.
        double saldo = TConContaCorrenteFonteDAO(Aconnection)
                           .getSaldoCc(Req, m.Ffonte_iduso_cd, FonteNumero(m.Ffonte_recursos_cd),
                                       m.Fdesdobramento_fonte_cd, m.Fcoc_codigo_credito,
                                       m.Fent_codigo, m.Ftrans_data, "0");
        if (TAscii::Trim(m.Ftrans_historico).empty())
            errors.add(&m, "trans_historico", "O campo histórico está em branco.");
        if (m.Ftrans_valor <= 0)
            errors.add(&m, "trans_valor", "O campo valor da transferência está em branco.");
        // A change gives back what the stored transfer took from the account.
        if (ATipoAcaoGravar == TTipoAcaoGravar::tpPut)
            saldo += ValorGravado(Aconnection, m);
        // On a change the stored amount has been added back. With 50 left after a stored transfer
        // of 100, a change to 120 is compared with 150 and passes; a new transfer of 120 would be
        // compared with 50. Both figures get the same two-decimal treatment before they are
        // compared, and an amount equal to the balance is accepted.
        const double disponivel = TLibFunctions::TotalSemArredondar(saldo, 2);
        const double valor = TLibFunctions::TotalSemArredondar(m.Ftrans_valor, 2);
        if (controlaSaldo == 1 && disponivel < valor)
            errors.add(&m, "trans_valor", kSaldoInsuficiente);
        // A second, independent switch: the account's own flag or the entity's setting is enough
        // to refuse an amount above the balance.
        auto settings = TConConfiguracoesDAO(Aconnection).getConConfiguracoes(&snapshot);
        if (settings && !settings->Items.empty() &&
            settings->Items.front()->Fcontrolar_saldo_fonte_transf == 1 && disponivel < valor)
            errors.add(&m, "trans_valor", kSaldoInsuficiente);
        // Set once at the end from the number of collected errors; one entry is enough to refuse
        // the save.
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        errors.status = false;
        errors.add(&m, "undefined", e.what());
    }
    return errors;
}

// Completes the postings of the body from the stored transfer and saves them. The body supplies
// account and source, while entity, journal links, date, document and amount come from the
// transfer, so both sides agree. Call it inside the save's transaction, after the transfer has
// been stored.
bool TConTransferenciaController::gerarLancamentosTransferencia(TConTransferenciasDetalhe& AModel,
                                                                IConnection& Aconnection,
                                                                THorseRequest& Req) {
    using namespace ConTransferenciaControllerDetail;
    TConTransferenciasDetalhe& m = AModel;
    // Only the day is used, but an invalid date raises here, before the first posting is written.
    const TDateTime::TParts date = DateParts(m.Ftrans_data);
    // "<history> nº 1 - da conta 10 para a conta 20": from the account the money leaves to the
    // one it reaches.
    const std::string historico = FirstChars(m.Ftrans_historico, 100) + " nº " +
                                  N(m.Ftrans_codigo) + " - da conta " +
                                  N(m.Fcoc_codigo_credito) + " para a conta " +
                                  N(m.Fcoc_codigo_debito);
    TConCcLancamentosDAO dao(Aconnection);
    // The history is built once and shared by all postings. Its free text is cut to 100 characters
    // before the number and accounts are added, so a long text never pushes them out.
    for (const auto& item : m.FFinanceiro) {
        if (!item)
            continue;
        TConCcLancamentos& p = *item;
        // Only the deposit of a type 1 transfer belongs to the other entity. It takes that
        // entity's code and the second pair of links, which is how the detail finds it later; each
        // other posting takes the first pair.
        const bool receiving = m.Ftrans_tipo == 1 && TAscii::Trim(p.Fccl_operacao) == "CD";
        p.Fent_codigo = receiving ? m.Fent_codigo_trans : m.Fent_codigo;
        p.Fexe_ano = m.Fexe_ano;
        p.Flvr_lanc_razao = receiving ? m.Flvr_razao_fin2 : m.Flvr_razao_fin;
        p.Fid_lvrdiario = receiving ? m.Fid_lvrdiario2 : m.Fid_lvrdiario;
        p.Fdoc_codigo = m.Fdoc_codigo;
        p.Fccl_numero_doc = m.Ftrans_documento;
        p.Fccl_cheque_ticado = 1;
        // The transfer's amount replaces whatever the posting carried: for a transfer of 120 both
        // "DB" and "CD" are stored with 120.
        p.Fccl_valor = m.Ftrans_valor;
        p.Fccl_historico = historico;
        p.Fccl_lanc_manual = 0;
        p.Fusuario = m.Fusuario;
        p.Fccl_data = m.Ftrans_data;
        p.Fccl_ticagem_data = m.Ftrans_data;
        p.Fccl_dia = date.Day;
        // Each posting's own id decides, independently of whether the transfer is new: 1 or above
        // is saved as a change, anything else as an insert.
        dao.AppendEditRecord(p, None(p.Fid) || p.Fid < 1 ? TTipoAcaoGravar::tpPost
                                                         : TTipoAcaoGravar::tpPut,
                             Req);
    }
    return true;
}

void TConTransferenciaController::doPrint(TLibFastReport& objReport,
                                          TReportParams& AReportParams) {
    // Failures leave as TReportError with the original message, so the caller of a print operation
    // has one exception type to handle.
    try {
        TReportPrint::Run(objReport, AReportParams,
                          ConTransferenciaControllerDetail::NotaTransferencia);
    } catch (const std::exception& e) {
        throw TReportError(e.what());
    }
}

void TConTransferenciaController::RegisterReportOperations() {
    // Links print tag 37 to doPrint. Registration must happen before a print with that tag is
    // requested.
    TReportOperations::Register(TPrintTags{37}, doPrint);
}

// Publishes the routes, each with the tag and failure text for its guard. POST and PUT share one
// handler in both the save and the switch, so a change in either handler affects both verbs.
void TConTransferenciaController::Registry() {
    using namespace ConTransferenciaControllerDetail;
    using TRegisterResource::GuardedRoute;
    // The path ends with a slash, so the parts added below must not begin with one.
    const std::string p = std::string(kRoot) + "transferencia/";
    const std::vector<TRegisterRoute> routes = {
        GuardedRoute(TRouteMethod::Get, p, Tag("doList"), "Falha ao requisitar a transferência.",
                     List),
        GuardedRoute(TRouteMethod::Get, p + "detalhe/", Tag("doListDetalhe"),
                     "Falha ao requisitar a transferência detalhada.", ListDetalhe),
        GuardedRoute(TRouteMethod::Post, p, Tag("doInsertUpdate"), kSaveFailure, InsertUpdate),
        GuardedRoute(TRouteMethod::Put, p, Tag("doInsertUpdate"), kSaveFailure, InsertUpdate),
        GuardedRoute(TRouteMethod::Post, p + "separaControle", Tag("doUpdateControle"),
                     kSwitchFailure, UpdateControle),
        GuardedRoute(TRouteMethod::Put, p + "separaControle", Tag("doUpdateControle"),
                     kSwitchFailure, UpdateControle),
        GuardedRoute(TRouteMethod::Delete, p + ":id", Tag("doDeleteRecord"),
                     "Falha ao excluir a transferência.", DeleteRecord)};
    TRegisterResource::AddRoutes(routes);
}

#include "domain/accounting/LibValida.hpp"

#include <optional>
#include <stdexcept>
#include <vector>

#include "domain/accounting/BookQueueDAO.hpp"
#include "framework/DateTime.hpp"
#include "framework/Json.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"

namespace LibValidaDetail {

int ContextEntity(const TRequestContent& req) {
    TKvDadosCompetencia dados = ContextOf(req);
    return dados.entidade;
}

// The request's members in the order the client and the generation route read them.
std::string Request(int AEntidade, const std::vector<int>& AMeses, const std::string& AData,
                    int AAno, bool AGeracao, int AUser, const std::string& AUsuario,
                    TJson ATabelas) {
    const int first = AMeses.front();
    TJson meses = TJson::array();
    for (int mes : AMeses) meses.push_back(TJson{{"mes", mes}, {"EncerrarCompetencia", false}});
    TJson request;
    request["entidade"] = AEntidade;
    request["mesSelecionado"] = first;
    request["ultimoMes"] = first;
    request["dataEncerramento"] = AData;
    request["exercicio"] = AAno;
    request["Geracao"] = AGeracao ? 0 : (first == 0 || first == 99 ? 2 : 1);
    request["mes_encerramento"] = -1;
    request["idusuario"] = AUser;
    request["usuario"] = AUsuario;
    request["NomeDaMaquima"] = "SERVIDOR";
    request["tabelas"] = std::move(ATabelas);
    request["meses"] = std::move(meses);
    return request.dump(-1, ' ', false, TJson::error_handler_t::replace);
}

}  // namespace LibValidaDetail

std::string TLibValida::Gerar_livros_balanco(const TBookPosting& APosting) {
    const TBookPosting& p = APosting;
    const std::optional<TDateTime> date = TryStrToDate(p.Data);
    if (!date)
        throw std::invalid_argument("Data inválida '" + p.Data + "'");
    const int AAno = p.Exercicio;
    if (AAno <= 2013)
        return {};  // no books before 2014

    int mes = date->Decode().Month;
    TBookDocument document = p.Documento;
    if (p.Tabela == 5 || p.Tabela == 6) {
        mes = 99;
    } else if ((p.Tabela >= 2 && p.Tabela <= 4) || p.CargaInicial) {
        mes = 0;
        document.Tipo = TBookExtraKind::Nenhum;
    }

    TRequestContent& req = p.Requisicao;
    int entity = p.Entidade;
    if (entity <= 0)
        entity = p.EntidadeRequisicao;
    if (entity <= 0)
        entity = LibValidaDetail::ContextEntity(req);

    IConnection* Aconnection = p.Conexao;
    std::shared_ptr<IConnection> owned;
    if (Aconnection == nullptr) {
        owned = TLibFunctionsDatabase::newConnection(req);
        Aconnection = owned.get();
    }
    TConNclistaGeracaoDAO(Aconnection)
        .getInserir_livros_tela(AAno, p.EntidadeRequisicao, p.Usuario, p.NomeUsuario, req, mes,
                                p.Data, p.Tabela, document, entity, p.Livros);
    return Gerar_livros_Tela(p.Exercicio, p.Usuario, p.NomeUsuario, req, mes, entity, p.Data,
                             p.Geracao);
}

std::string TLibValida::Gerar_livros_Tela(int AAno, int Auser, const std::string& usuario,
                                          TRequestContent& req, int mesLancamento, int entidade,
                                          const std::string& Data, bool geracao) {
    if (entidade <= 0)
        entidade = LibValidaDetail::ContextEntity(req);
    req.body = LibValidaDetail::Request(entidade, {mesLancamento}, Data, AAno, geracao, Auser,
                                        usuario, TJson::array());
    return req.body;
}

std::string TLibValida::Gerar_RegistroContabilizacao(TRequestContent& req, int AAno, int Auser,
                                                     const std::string& usuario,
                                                     const std::string& mes, int entidade,
                                                     const std::string& Data, bool geracao) {
    std::shared_ptr<IConnection> connection = TLibFunctionsDatabase::newConnection(req);
    return Gerar_RegistroContabilizacaoNaConexao(*connection, req, AAno, Auser, usuario, mes,
                                                 entidade, Data, geracao);
}

std::string TLibValida::Gerar_RegistroContabilizacaoNaConexao(
    IConnection& Aconnection, TRequestContent& req, int AAno, int Auser, const std::string& usuario,
    const std::string& mes, int entidade, const std::string& Data, bool geracao) {
    const std::vector<int> listed = TBookQueryParams::IntList(mes);
    if (listed.empty())
        return {};
    std::string in;
    for (int code : listed) in += (in.empty() ? "" : ",") + std::to_string(code);
    auto dataSet = Aconnection.GetDataSet(
        " select distinct c.mes from CON_NCGERACAO_LIVROS c where c.EXE_ANO = :EXE_ANO"
        " and c.MES in (" +
            in + ") order by case c.MES when 99 then -1 else c.mes end",
        false);
    dataSet->addParameter("EXE_ANO", AAno).open();
    TClientDataSet& rows = dataSet->DataSet();
    std::vector<int> meses;
    for (rows.First(); !rows.Eof(); rows.Next())
        meses.push_back(static_cast<int>(rows.ValueByName("MES").AsInteger()));
    if (meses.empty())
        return {};
    if (entidade < 1)
        entidade = LibValidaDetail::ContextEntity(req);
    TJson tabelas = TJson::array();
    if (geracao && meses.front() == 0)
        for (int table : {2, 3, 4}) tabelas.push_back(TJson{{"tabela", table}});
    req.body = LibValidaDetail::Request(entidade, meses, Data, AAno, geracao, Auser, usuario,
                                        std::move(tabelas));
    return req.body;
}

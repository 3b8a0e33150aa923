#include "domain/accounting/EncerramentoBalancaoDAO.hpp"

#include <stdexcept>

// ===== The run: months, marks, book rows, journal entries and their account lines, balances =====

TEncerramentoBalancaoDAO::TEncerramentoBalancaoDAO(const TparamsStart& AStartParams,
                                                   const TparamsTabelas& ATabelas,
                                                   const TLancamento& ALancamento,
                                                   IConnection& AConnection)
    : FStartParams(AStartParams),
      FTabelas(ATabelas),
      FLancamento(ALancamento),
      Fconnection(AConnection) {}

Tmeses TEncerramentoBalancaoDAO::GetMesesNaoGerados(const TparamsStart& AParams, int TIPO) {
    throw std::logic_error("not written yet");
}

void TEncerramentoBalancaoDAO::addMes(int mes, const std::string& mes_descricao, TTypeGeracao tipogeracao,
                                      bool encerramento, Tmeses& arrmeses) {
    throw std::logic_error("not written yet");
}

Tmeses TEncerramentoBalancaoDAO::getMesesInconsistencia() {
    throw std::logic_error("not written yet");
}

void TEncerramentoBalancaoDAO::setUsuarioGeracao() {
    throw std::logic_error("not written yet");
}

void TEncerramentoBalancaoDAO::setRemoveUsuarioGeracao() {
    throw std::logic_error("not written yet");
}

void TEncerramentoBalancaoDAO::setMesGeracao(bool remove, const TparamsStart& AParams, int aMes) {
    throw std::logic_error("not written yet");
}

bool TEncerramentoBalancaoDAO::setGeracaoCompetencia(int aMes, bool Gera) {
    throw std::logic_error("not written yet");
}

bool TEncerramentoBalancaoDAO::setCompetenciaGerada(const Tmes& aMes) {
    throw std::logic_error("not written yet");
}

std::shared_ptr<IDataSet> TEncerramentoBalancaoDAO::getlivro_atualiza(const Tmes& mes, int encerra,
                                                                   int ENCERRACARGA) {
    throw std::logic_error("not written yet");
}

std::shared_ptr<IDataSet> TEncerramentoBalancaoDAO::getlivro(const Tmes& mes, int encerra, int ano,
                                                          int entidade, TDateTime Data,
                                                          const std::string& filtro,
                                                          const std::string& relacao,
                                                          int livroGerado, int mes_lanc,
                                                          int ENCERRACARGA) {
    throw std::logic_error("not written yet");
}

std::shared_ptr<TConNcLivrosDiarioDetalhe> TEncerramentoBalancaoDAO::insereLivroPrincipal(
    const TparamsStart& AStartParams, IDataSet& qryLivros, int idnclivro) {
    throw std::logic_error("not written yet");
}

bool TEncerramentoBalancaoDAO::removeContasFilhas(IDataSet& qryLivros, int idnclivro) {
    throw std::logic_error("not written yet");
}

bool TEncerramentoBalancaoDAO::insereContasFilhas(IDataSet& qryLivros, int id_livro,
                                                  int& ID_NCLIVROCONTA) {
    throw std::logic_error("not written yet");
}

void TEncerramentoBalancaoDAO::Remove_lista_geracao(const std::string& id, int entidade, int EXE_ANO) {
    throw std::logic_error("not written yet");
}

bool TEncerramentoBalancaoDAO::RemoveLivrosNaoGerados(int aMes) {
    throw std::logic_error("not written yet");
}

bool TEncerramentoBalancaoDAO::AtualizaSaldo(const Tmes& aMes, int aUltimoMes,
                                             TDateTime DataEncerramento, int entidade, int ano,
                                             int mes_lanc) {
    throw std::logic_error("not written yet");
}

bool TEncerramentoBalancaoDAO::AtualizaSaldolivros(int entidade, int ano, int mes_lanc, int tabela,
                                                   const std::string& filtro) {
    throw std::logic_error("not written yet");
}

bool TEncerramentoBalancaoDAO::AtualizaSaldoGeral(int entidade, int ano, int mes_lanc,
                                                  const std::string& Data) {
    throw std::logic_error("not written yet");
}

bool TEncerramentoBalancaoDAO::ajusta_mapa(const Tmes& aMes) {
    throw std::logic_error("not written yet");
}

void TEncerramentoBalancaoDAO::remove_registro_contabilizacao() {
    throw std::logic_error("not written yet");
}

// ===== Cleaning before a full run =====

void TEncerramentoBalancaoDAO::Remove_lista_geracaoEntidade(int entidade, int EXE_ANO) {
    throw std::logic_error("not written yet");
}

void TEncerramentoBalancaoDAO::LimpaDadosTabela(const Tmes& aMes) {
    throw std::logic_error("not written yet");
}

void TEncerramentoBalancaoDAO::LimpaGeracaoLRF(const Tmes& aMes) {
    throw std::logic_error("not written yet");
}

void TEncerramentoBalancaoDAO::encerraInvestimento(const Tmes& aMes) {
    throw std::logic_error("not written yet");
}

void TEncerramentoBalancaoDAO::getNameTable(std::uint8_t code, TTabelaDetalhe& detail) {
    throw std::logic_error("not written yet");
}

bool TEncerramentoBalancaoDAO::ApagaLivro(std::uint8_t code) {
    throw std::logic_error("not written yet");
}

bool TEncerramentoBalancaoDAO::ApagaSegundoLivro(std::uint8_t code) {
    throw std::logic_error("not written yet");
}

bool TEncerramentoBalancaoDAO::SetLivroNaoGerado(std::uint8_t code) {
    throw std::logic_error("not written yet");
}

bool TEncerramentoBalancaoDAO::SetGenerators() {
    throw std::logic_error("not written yet");
}

bool TEncerramentoBalancaoDAO::RemoveEncerramento() {
    throw std::logic_error("not written yet");
}

// ===== Consistency of the books =====

bool TEncerramentoBalancaoDAO::ValidaInconsistencia() {
    throw std::logic_error("not written yet");
}

bool TEncerramentoBalancaoDAO::VerificaInconsistenciaAposGeracao(int aMes) {
    throw std::logic_error("not written yet");
}

bool TEncerramentoBalancaoDAO::checkInconsistencia() {
    throw std::logic_error("not written yet");
}

#include "reports/ReportsRegistrations.hpp"

#include <stdexcept>

void TControladorConsultasController::Registry() {}
void TrelatoriosPublicacaoController::Registry() {}

const TModelTable& TRelatoriosPublicacaoLista::ModelTable() {
    static const TModelTable table = MakeModelTable<TRelatoriosPublicacaoLista>(
        "TRelatoriosPublicacaoLista", std::nullopt, std::nullopt, {});
    return table;
}

void TrelatoriosPublicacaoController::doPublicacao(TRequestContent& AContext,
                                                   TRelatoriosPublicacaoLista* ALista,
                                                   IConnection& AConnection,
                                                   const std::string& AidProtocol) {
    throw std::runtime_error("A publicação de relatórios ainda não está disponível nesta versão.");
}

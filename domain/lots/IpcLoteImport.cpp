#include "domain/lots/IpcLoteImport.hpp"

#include <stdexcept>

TReturnError TIpcLoteImport::doSaveIpcLote(TIpcLoteDetalheClass&, IConnection&,
                                           const TRequestContent&, const std::string&) {
    throw std::runtime_error("A importação de lotes ainda não está disponível nesta versão.");
}

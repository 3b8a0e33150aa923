#include "domain/lots/IpcLoteEstorno.hpp"

#include <stdexcept>

TReturnError TIpcLoteEstorno::doSaveEstornarLote(TIpcLoteDetalheClass&, IConnection&,
                                                 const TRequestContent&) {
    throw std::runtime_error("O estorno de lotes ainda não está disponível nesta versão.");
}

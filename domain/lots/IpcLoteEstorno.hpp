#pragma once
#include <string>

#include "domain/lots/IpcLote.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"

class TRequestContent;
class TConNclistaGeracaoDAO;
struct TConEmpenho;
struct TConLiquidacao;

// The reversal of imported lots, the work of the "-estornarlote" child, in one transaction:
// tax lots lose what they generated; payroll lots are annulled (payments, liquidations and
// commitments, with their sources) when the client information's DEC_10540 is "S", else
// deleted; the months touched are queued for regeneration.
class TIpcLoteEstorno {
public:
    // Reverses every lot of the body. Status true and an empty success message when all went;
    // otherwise nothing of it stays, status false and one entry "erro" with the failure's text.
    static TReturnError doSaveEstornarLote(TIpcLoteDetalheClass& AModel,
                                           IConnection& objConnection, const TRequestContent& Req);

    // Annuls every liquidation of the commitment, each after its payments, with their sources,
    // on ADataAnulacao (dd/mm/yyyy) with the reason AMotivo by user AUsuario, and queues each
    // liquidation annulment (code 14).
    static void estornaLiquidacoesEmpenho(const TConEmpenho& AEmpenho, IConnection& AConnection,
                                          TConNclistaGeracaoDAO& AQueue,
                                          const std::string& AMotivo,
                                          const std::string& ADataAnulacao, int AUsuario,
                                          TRequestContent& Req);
    // Annuls every payment of the liquidation with its sources, the same way, and queues each
    // payment annulment (code 18).
    static void estornaPagamentosLiquidacao(const TConLiquidacao& ALiquidacao,
                                            IConnection& AConnection, TConNclistaGeracaoDAO& AQueue,
                                            const std::string& AMotivo,
                                            const std::string& ADataAnulacao, int AUsuario,
                                            TRequestContent& Req);
};

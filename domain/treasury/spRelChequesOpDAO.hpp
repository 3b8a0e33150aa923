#pragma once
#include <memory>

#include "domain/treasury/SpRelChequesOp.hpp"
#include "framework/Connection.hpp"
#include "framework/DataSet.hpp"

class THorseRequest;
class TRequestContent;

// The payment orders one cheque of a bank account pays (SP_REL_CHEQUES_OP), for the request's
// exercise and entity: the paged listing and the dataset of the printed cover sheet (tag 226).
class TspRelChequesOpDAO {
public:
    explicit TspRelChequesOpDAO(IConnection& AConnection) : FConnection(AConnection) {}

    // The account of the path's "cocCodigo", the query's "dataInicial" and "numero_cheque"
    // (each required: "O parâmetro Params cocCodigo é obrigatório", "O Query Params dataInicial
    // é obrigatório", "O Query Params numeroCheque é obrigatório"), filtered, ordered and paged
    // by the query; nullptr when no row.
    std::shared_ptr<TSpRelChequesOpsList> getspRelChequesOp(THorseRequest& Req);
    // Every column of the procedure for the print request's filter: account "coc1" (-1 when no
    // number), "dataInicial" and cheque "numerocheque" (0 when blank). "Não foi encontrado os
    // parâmetros para a requisição." when the body holds no filter.
    std::shared_ptr<IDataSet> getChequeOpReport(TRequestContent& Req, bool AOpen, int exeAno,
                                                int entCodigo);

private:
    IConnection& FConnection;
};

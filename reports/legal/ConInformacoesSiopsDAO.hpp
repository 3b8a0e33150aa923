#pragma once
#include <memory>

#include "framework/Connection.hpp"
#include "reports/legal/ConInformacoesSiops.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;

// The SIOPS registration data (CON_INFORMACOES_SIOPS), one row per exercise.
class TConInformacoesSiopsDAO {
public:
    explicit TConInformacoesSiopsDAO(IConnection& AConnection) : FConnection(AConnection) {}

    // The rows the query selects, paged; nullptr for none.
    std::shared_ptr<TConInformacoesSiopssList> getInformacoesSiops(THorseRequest& Req);
    // Writes the row of the model's exercise (the request's when the body names none), every
    // column replaced. A creation date that is no pt-BR date fails with "Data inválida '<text>'".
    TConInformacoesSiops& AppendEditRecord(TConInformacoesSiops& AInformacoes,
                                           TTipoAcaoGravar ATipoAcaoGravar, THorseRequest& Req);
    // Deletes the row of exercise Aid; whether a row went.
    bool DeleteRecordById(int Aid);

private:
    IConnection& FConnection;
};

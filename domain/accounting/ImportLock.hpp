#pragma once
#include <string>
#include <vector>

#include "framework/Connection.hpp"

class TRequestContent;

// The lock the two year-opening imports (restos carry-over and opening balances) share, per
// entity and exercise: the flag TRANSPORTA_SALDO of CON_ENTIDADE ("S" while an import runs)
// and heart-beat rows of CON_HISTORICOSALDO_INICIAL. An import's entities are the request's
// entity or, with consolidado "S", every entity whose TIPO_UNIDADEG is not 2, 3 or 7.
//
// Both import DAOs delegate here, so both read and write the same rows the same way. The flag
// is taken by a conditional update (Take), so two imports that passed their checks at the same
// moment cannot both run: the second finds the flag set and is refused.
class TImportLockDAO {
public:
    static constexpr const char* kDescricao = "Importação de Saldos - verificacao";
    // Minutes after which a heart-beat row no longer holds the entity.
    static constexpr int kStaleMinutes = 8;

    explicit TImportLockDAO(IConnection& AConnection) : FConnection(AConnection) {}

    // The codes of the import's entities, in code order.
    std::vector<int> Entidades(const std::string& Aconsolidado, int Aentcodigo);

    // Sets the flag of the import's entities unconditionally (the release writes "N").
    bool dosetEntidade(const std::string& Aconsolidado, int Aentcodigo,
                       const std::string& AtransportaSaldo);
    // Sets the flag to "S" on each entity whose flag is not "S" yet, one conditional update per
    // entity. When one of them is already flagged (or a concurrent import's update holds it),
    // the flags this call set are put back and that entity's code is returned; 0 when every
    // entity was taken.
    int Take(const std::string& Aconsolidado, int Aentcodigo);

    bool doInsereHistorico(int AexeAno, const std::string& Aconsolidado, int Ausuario,
                           int Aentcodigo);
    // The heart-beat: DATAMOD of the import's rows of the exercise set to now.
    bool doSetHistorico(int AexeAno, const std::string& Aconsolidado, int Ausuario,
                        int Aentcodigo);
    bool dodeleteHistorico(int AexeAno, const std::string& Aconsolidado, int Ausuario,
                           int Aentcodigo);

    // Empty when the entity is free in the request's exercise; else the text naming the user
    // whose import holds it and its last heart-beat. A newest row older than kStaleMinutes
    // whole minutes frees the entity (its flag is reset to "N").
    std::string verificaImportacao(TRequestContent& Req, int intEntcodigo);
    // The validation's view of the lock: empty when the entity's flag is not "S" or
    // verificaImportacao frees it; else verificaImportacao's text.
    std::string HeldBy(TRequestContent& Req, int Aentcodigo);

private:
    IConnection& FConnection;
};

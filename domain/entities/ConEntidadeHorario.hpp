#pragma once
#include <memory>
#include <string>

#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;

// The hours of an entity (CON_ENTIDADE_HORARIO): a morning and an afternoon period. Times are
// texts "hh:mm[:ss]" in bodies and "hh:mm:ss" in answers; status 0 means no hours.
struct TConEntidadeHorario : TModel<TConEntidadeHorario> {
    std::string Fage_manha_incio;
    std::string Fage_manha_termino;
    std::string Fage_tarde_inicio;
    std::string Fage_tarde_termino;
    int Fent_codigo = kNullInt;
    int Fid = kNullInt;
    int Fstatus = kNullInt;

    static const TModelTable& ModelTable();
};

using TConEntidadeHorariosList = TModelListOf<TConEntidadeHorario>;
inline constexpr const char* kConEntidadeHorariosMember = "conEntidadeHorarios";

class TConEntidadeHorarioDAO {
public:
    // The connection must outlive the object.
    explicit TConEntidadeHorarioDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The hours rows, filtered, ordered and paged by the request's query; nullptr for none.
    std::shared_ptr<TConEntidadeHorariosList> getEntidadeHorarios(THorseRequest& Req);

    // Upsert on (ID, ENT_CODIGO); the stored ID and ENT_CODIGO are written back into the record.
    // With status 0 the four times are stored as null. A time that does not read fails with
    // "Hora inválida '<text>'". ATipoAcaoGravar is not used.
    TConEntidadeHorario& AppendEditRecord(TConEntidadeHorario& AEntidadeHorario,
                                          TTipoAcaoGravar ATipoAcaoGravar);

    // The statement of the upsert, with the record's times as literals.
    static std::string UpsertSql(const TConEntidadeHorario& AEntidadeHorario);

private:
    IConnection& FConnection;
};

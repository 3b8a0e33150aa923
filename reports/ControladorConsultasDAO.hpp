#pragma once
#include <memory>
#include <string>

#include "framework/Connection.hpp"
#include "reports/ControladorConsultas.hpp"

class THorseRequest;

// The spending figures of the internal controller's queries (474, 475, 476 and the FUNDEB
// summary), for the executive entities (câmara "N", or blank) or the legislative ones ("S").
// Each answers its lines, narrowed by the request's filter clauses, or nullptr when there are
// none.
class TcontroladorConsultasDAO {
public:
    explicit TcontroladorConsultasDAO(IConnection& AConnection) : FConnection(AConnection) {}

    std::shared_ptr<TControladorConsultasArrayList> getDatasetConsulta474(
        THorseRequest& Req, int AExercicio, const std::string& ACamara, int AMes);
    std::shared_ptr<TControladorConsultasArrayList> getDatasetConsulta475(
        THorseRequest& Req, int AExercicio, const std::string& ACamara, int AMes);
    std::shared_ptr<TControladorConsultasArrayList> getDatasetConsulta476(
        THorseRequest& Req, int AExercicio, const std::string& ACamara, int AMes);
    std::shared_ptr<TControladorConsultasArrayList> getDatasetConsultaFundebCompleto(
        THorseRequest& Req, int AExercicio, const std::string& ACamara, int AMes);

private:
    std::shared_ptr<TControladorConsultasArrayList> Summary(THorseRequest& Req,
                                                           const char* AProcedure,
                                                           int AExercicio,
                                                           const std::string& ACamara, int AMes);
    IConnection& FConnection;
};

// The revenue figures of the internal controller's queries (180, 253 and 465), for the
// executive entities.
class TControladorConsultasRecDAO {
public:
    explicit TControladorConsultasRecDAO(IConnection& AConnection) : FConnection(AConnection) {}

    std::shared_ptr<TControladorConsultasRecArrayList> getDatasetConsulta180(
        THorseRequest& Req, int AExercicio, const std::string& ACamara, int AMes);
    std::shared_ptr<TControladorConsultasRecArrayList> getDatasetConsulta253(
        THorseRequest& Req, int AExercicio, const std::string& ACamara, int AMes);
    std::shared_ptr<TControladorConsultasRecArrayList> getDatasetConsulta465(
        THorseRequest& Req, int AExercicio, const std::string& ACamara, int AMes);

private:
    IConnection& FConnection;
};

namespace ControladorConsultas {
// ",1,3," for the legislative entities (câmara "S") or the others (any other text).
std::string Entidades(IConnection& AConnection, const std::string& ACamara);
}  // namespace ControladorConsultas

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "server/RegisterRouters.hpp"
#include "server/http/Horse.hpp"

namespace route_list_tests {

TEST(RouteListTest, CallsEveryRegistrationOnceInTheFixedOrder) {
    const std::vector<std::string> names = TRegisterRouters::RouteRegistrations();
    ASSERT_EQ(names.size(), 183u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());

    struct Case {
        size_t position;  // 1-based, as the list is numbered
        const char* name;
    };
    const Case cases[] = {
        {1, "TAnulReceitasFonteController.Registry"},
        {11, "TConContratoAditivoController.Registry"},
        {21, "TConEmpenhoController.Registry"},
        {45, "TDownloadFilesController.Registry"},
        {53, "TPesquisas.Registry"},
        {56, "TProtocolRequestController.Regitry"},
        {77, "Treinf_r2010Controller.Registry"},
        {101, "TConRppsParcelamentoController.Registry"},
        {120, "TViDoziController.Registry"},
        {129, "TConSysUsersControllerClass.Registry"},
        {146, "TEsfingeExecucaoEmpenhoDTOController.Registry"},
        {170, "TEsfingeCancelarPorCodigoRegistroInformacaoControllerClass.Registry"},
        {182, "TTiTipoInstituicaoControllerClass.Registry"},
        {183, "TTiTipoContribuicaoControllerClass.Registry"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(names[c.position - 1], c.name) << "position " << c.position;
}

// No resource is built yet: the list installs the e-signature check and registers nothing, and
// a route registered twice still stops start-up.
// Only built resources register routes; a second registration of a method and path throws.
TEST(RouteListTest, RegistersTheBuiltResourcesAndRejectsADuplicate) {
    THorse::Clear();
    EXPECT_NO_THROW(TRegisterRouters::Registry());
    EXPECT_EQ(THorse::MiddlewareCount(), 1u);
    const size_t registered = THorse::Router().Routes().size();
    EXPECT_GT(registered, 0u);
    EXPECT_THROW(TRegisterRouters::Registry(), std::runtime_error) << "the same routes again";

    THorse::Clear();
    auto noop = [](THorseRequest&, THorseResponse&) {};
    THorse::Get("api/v1/torvane/contabil/empenho/", noop);
    EXPECT_THROW(THorse::Get("/api/v1/torvane/contabil/empenho", noop), std::runtime_error);
    EXPECT_EQ(THorse::Router().Routes().size(), 1u);
    THorse::Clear();
}

}  // namespace route_list_tests

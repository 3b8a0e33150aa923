#include "reports/ConRelatoriosController.hpp"

#include <stdexcept>
#include <string>

#include "framework/DataSet.hpp"
#include "framework/Json.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/ReturnDefault.hpp"
#include "reports/ConRelatoriosDAO.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"
#include "server/core/RegisterResource.hpp"

namespace ConRelatoriosControllerDetail {

constexpr const char* kPrefix = "api/v1/torvane/contabil/";

// The menu tree of the menu lines, in one pass over them in their order: a new group node when
// the group's caption changes, a new submenu node under it when the submenu's caption changes
// and differs from the group's, and a leaf for each line with a report tag, under the group
// when the line has no submenu of its own (its submenu caption is the group's).
TJson MenuTree(TClientDataSet& ARows) {
    TJson root = {{"name", "relatorios"}, {"children", TJson::array()}};
    std::string group, submenu;
    TJson* groupNode = nullptr;
    TJson* submenuNode = nullptr;
    bool first = true;
    for (ARows.First(); !ARows.Eof(); ARows.Next()) {
        const std::string rowGroup = ARows.ValueByName("DESCRICAO_GRUPO").AsString();
        const std::string rowSubmenu = ARows.ValueByName("DESCRICAO_SUBMENU").AsString();
        if (first || rowGroup != group) {
            first = false;
            group = rowGroup;
            submenu.clear();
            submenuNode = nullptr;
            root["children"].push_back({{"name", group}, {"children", TJson::array()}});
            groupNode = &root["children"].back();
        }
        if (rowSubmenu != submenu) {
            submenu = rowSubmenu;
            if (submenu != group) {
                (*groupNode)["children"].push_back(
                    {{"name", submenu}, {"children", TJson::array()}});
                submenuNode = &(*groupNode)["children"].back();
            }
        }
        const TFieldValue tag = ARows.ValueByName("TAG_RELATORIO");
        if (tag.IsNull() || tag.AsInteger() == 0)
            continue;
        TJson leaf = {{"name", ARows.ValueByName("DESCRICAO").AsString()},
                      {"metadata",
                       {{"signed", ARows.ValueByName("ASSINATURA_USUARIO").AsString()},
                        {"tag", tag.AsString()},
                        {"ordem", ARows.ValueByName("ORDEM").AsString()}}}};
        if (group == submenu || submenuNode == nullptr)
            (*groupNode)["children"].push_back(std::move(leaf));
        else
            (*submenuNode)["children"].push_back(std::move(leaf));
    }
    return root;
}

}  // namespace ConRelatoriosControllerDetail

void TConRelatoriosController::Registry() {
    using ConRelatoriosControllerDetail::kPrefix;
    TRegisterResource::AddRoutes({
        {TRouteMethod::Get, std::string(kPrefix) + "relatorios/", doList},
        {TRouteMethod::Get, std::string(kPrefix) + "relatorios/menu", doListMenu},
        {TRouteMethod::Get, std::string(kPrefix) + "relatorios/menu/menu", doListMenu},
        {TRouteMethod::Get, std::string(kPrefix) + "relatorios/menu/orgaounidade", doListMenu},
    });
}

void TConRelatoriosController::doList(THorseRequest& Req, THorseResponse& Res) {
    TResourceHandler::Guarded(
        Res, "[TConRelatoriosController.doList]", "Falha ao requisitar os Relatórios", [&] {
            if (Req.QueryValues().size() < 2)
                throw std::runtime_error("Informe os filtros para efetuar a listagem");
            auto connection = TLibFunctionsDatabase::newConnection(Req);
            const auto list = TConRelatoriosDAO(*connection).getRelatorios(Req);
            TResourceHandler::AnswerModel(Req, Res, list.get());
        });
}

void TConRelatoriosController::doListMenu(THorseRequest& Req, THorseResponse& Res) {
    TResourceHandler::Guarded(
        Res, "[TConRelatoriosController.doListMenu]", "Falha ao requisitar o menu de relatórios",
        [&] {
            auto connection = TLibFunctionsDatabase::newConnection(Req);
            const auto rows = TConRelatoriosDAO(*connection).getRelatoriosMenu(Req);
            if (!rows || rows->DataSet().IsEmpty()) {
                Res.Status(200).Send("");
                return;
            }
            Res.Status(200).Send(TReturnDefault::getReturn(
                Req, true, ConRelatoriosControllerDetail::MenuTree(rows->DataSet()), ""));
        });
}

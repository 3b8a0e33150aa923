#pragma once
#include <vector>

#include "domain/registries/SearchRoute.hpp"

// The search routes of the front-end, GET "api/v1/torvane/contabil/pesquisas/...": one route
// table (Routes) whose rows name the lookup each route reads and the route's texts. The
// handlers with logic of their own follow; they receive their row for its tag and texts.
class TPesquisas {
public:
    static void Registry();
    static const std::vector<TSearchRoute>& Routes();

    static void getInfoCliente(const TSearchRoute& ARoute, THorseRequest& Req,
                               THorseResponse& Res);
    static void doListEntidadeReinf(const TSearchRoute& ARoute, THorseRequest& Req,
                                    THorseResponse& Res);
    static void doListStatusReinf(const TSearchRoute& ARoute, THorseRequest& Req,
                                  THorseResponse& Res);
    static void doListSenhaPelvo(const TSearchRoute& ARoute, THorseRequest& Req,
                                 THorseResponse& Res);
    static void doListContaDesdobramento(const TSearchRoute& ARoute, THorseRequest& Req,
                                         THorseResponse& Res);
    static void doListSaldoFinal(const TSearchRoute& ARoute, THorseRequest& Req,
                                 THorseResponse& Res);
};

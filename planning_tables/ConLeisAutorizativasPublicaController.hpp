/*
 * Gives the publications table its controller by deriving an empty class from TBaseController,
 * which receives that class, the list, the model and the DAO as template arguments.
 */
#pragma once
#include "generic_api/BaseController.hpp"
#include "planning_tables/ConLeisAutorizativasPublicaDAO.hpp"

// "api/v2/torvane/contabil/con_leis_autorizativas_publica"
class TConLeisAutorizativasPublicaControllerClass final
    : public TBaseController<
          TConLeisAutorizativasPublicaControllerClass, TConLeisAutorizativasPublicaArrayListClass,
          TConLeisAutorizativasPublicaModelClass, TConLeisAutorizativasPublicaDAOClass> {};
// Stops including files from instantiating the template themselves.
extern template class TBaseController<
    TConLeisAutorizativasPublicaControllerClass, TConLeisAutorizativasPublicaArrayListClass,
    TConLeisAutorizativasPublicaModelClass, TConLeisAutorizativasPublicaDAOClass>;

#pragma once

// Planning and fiscal-management tables: the controllers of the route list, one module each.

#include "planning_tables/ConEventosCalendarioController.hpp"
#include "planning_tables/ConGestaoFiscalController.hpp"
#include "planning_tables/ConLeisAutorizativasController.hpp"
#include "planning_tables/ConLeisAutorizativasPublicaController.hpp"
#include "planning_tables/EsfingeLDOController.hpp"
#include "planning_tables/EsfingeLOAController.hpp"
#include "planning_tables/EsfingeMetasFisicasRealizadasController.hpp"
#include "planning_tables/EsfingePPAAlteracaoController.hpp"
#include "planning_tables/EsfingePPAController.hpp"
#include "planning_tables/LdoAmfMemCalculoController.hpp"
#include "planning_tables/LeiController.hpp"
#include "planning_tables/LeiPublicacaoController.hpp"
#include "planning_tables/PpaAberturaController.hpp"
#include "planning_tables/PpaAcoesController.hpp"
#include "planning_tables/PpaAcoesMetasRealizadasController.hpp"
#include "planning_tables/PpaAudienciasController.hpp"
#include "planning_tables/TboProgramaController.hpp"
#include "planning_tables/TiComponentesLrfController.hpp"

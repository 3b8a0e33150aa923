#pragma once

// Generic table API: the controllers of the route list, one module each.

#include "generic_api/ConConvenioController.hpp"
#include "generic_api/ConConvenioDocumentosController.hpp"
#include "generic_api/ConConvenioPartPublicacaoController.hpp"
#include "generic_api/ConConvenioParticipanteController.hpp"
#include "generic_api/ConConvenioPublicacoesController.hpp"
#include "generic_api/ConConvenioUnidadeGestoraController.hpp"
#include "generic_api/ConRequisicaoController.hpp"
#include "generic_api/ConSysUsersController.hpp"
#include "generic_api/TboSubfuncaoController.hpp"
#include "generic_api/TiDocumentoComprobatorioController.hpp"
#include "generic_api/TiModalidadeLicitacaoController.hpp"
#include "generic_api/TiTipoComunicacaoController.hpp"
#include "generic_api/TiTipoInstituicaoController.hpp"
#include "generic_api/TiTipoSegmentoController.hpp"

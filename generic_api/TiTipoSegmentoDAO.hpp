#pragma once
#include <string>

#include "generic_api/BaseDAO.hpp"
#include "generic_api/TiTipoSegmentoModel.hpp"

extern template class TBaseDAO<TTiTipoSegmentoModelClass, TTiTipoSegmentoArrayListClass>;

class TTiTipoSegmentoDAOClass
    : public TBaseDAO<TTiTipoSegmentoModelClass, TTiTipoSegmentoArrayListClass> {
public:
    using TBaseDAO::TBaseDAO;

    // The segment types of the request's exercise and of every earlier year. Saves and deletes
    // are not limited by the exercise.
    std::string doGetSelectList() override;
};

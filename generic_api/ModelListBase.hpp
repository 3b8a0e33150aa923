#pragma once
#include "framework/ModelList.hpp"

// The result list of every table on the generic table API: its rows under "modelArray". The
// envelope puts the request's paging block beside them when the request pages.
template <typename T>
class TModelList : public TModelListOf<T> {
public:
    TModelList() : TModelListOf<T>("modelArray") {}
};

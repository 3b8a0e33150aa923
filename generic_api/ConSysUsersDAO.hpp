#pragma once
#include <memory>
#include <optional>
#include <string>

#include "generic_api/BaseDAO.hpp"
#include "generic_api/ConSysUsersModel.hpp"

extern template class TBaseDAO<TConSysUsersModelClass, TConSysUsersArrayListClass>;

class TConSysUsersDAOClass : public TBaseDAO<TConSysUsersModelClass, TConSysUsersArrayListClass> {
public:
    using TBaseDAO::TBaseDAO;

    // The generic save; a login name another user has (letter case aside) is refused with the
    // message for the user.
    TModelBase& doSave() override;

    // The list shows only the users AViewer may see, as TUserListScope says; nullopt shows
    // every user.
    void ScopeToViewer(std::optional<int> AViewer) { FViewer = AViewer; }
    std::string doGetSelectList() override;

    // The enabled user who receives the password-recovery message for an e-mail address: the
    // one with the lowest id among those whose address equals it (letter case and surrounding
    // blanks aside). nullptr when there is none. The address is bound, never read as a filter.
    // A user under an id of 0 or below receives none: no token of it is accepted.
    std::shared_ptr<TConSysUsersModelClass> getRecoveryUser(const std::string& AEmail);

    // Writes the password members a recovery save carries (USER_PWS, USER_PWSHASH: only the
    // non-null ones) of the enabled user AUserId whose login is ALogin. False when no such user.
    bool setRecoveredPassword(int AUserId, const std::string& ALogin,
                              const TConSysUsersModelClass& APasswords, bool AHasPws,
                              bool AHasPwshash);

private:
    std::optional<int> FViewer;
};

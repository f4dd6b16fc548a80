/*
 * Turns a click into an action by comparing the name of the clicked object with fixed button
 * names, so renaming a button in a layout disconnects it here. The work itself is passed to the
 * login, home page, store and helper singletons.
 */
#include "shell/ButtonHelper.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "shell/HomePageManager.h"
#include "shell/IAPManager.h"
#include "shell/UIExManager.h"
#include "shell/UIGameLoginManager.h"

namespace {

void MissingPart(const std::string& button, const char* part) {
    engine::Log::Warning("account link: " + button + " needs " + part + ", which is not in the scene");
}

}  // namespace

void ButtonHelper::OnClick() {
    const std::string& name = gameObject()->name();
    engine::Log::Debug("BUTTON PRESSED [" + name + "]");
    // These may be null; each branch checks just what it needs, so a missing panel stops only its
    // own buttons.
    UIGameLoginManager* login = UIGameLoginManager::Instance();
    HomePageManager* page = HomePageManager::Instance();
    if (name == "BTN_LOGIN") {
        UIExManager* ui = UIExManager::Instance();
        if (!ui || !login) return MissingPart(name, "the login panel and its helper");
        // A missing input field is passed on as empty text.
        engine::ui::InputField* user = login->UserNameInput();
        engine::ui::InputField* pass = login->PasswordInput();
        ui->OnLoginCustom(user ? user->value() : std::string(), pass ? pass->value() : std::string());
    } else if (name == "BTN_CLOSE_WRONGPASSWORD") {
        if (!login) return MissingPart(name, "the login panel");
        UIExManager::GoSetActive(login->WrongPasswordPanel(), false);
    } else if (name == "BTN_SHOP" || name == "BTN_CLOSESHOP") {
        if (!page) return MissingPart(name, "the home page");
        // Both shop buttons share this call: BTN_SHOP passes true, BTN_CLOSESHOP passes false.
        UIExManager::GoSetActive(page->Shop(), name == "BTN_SHOP");
    } else if (name == "BTN_BUYGOLD500" || name == "BTN_BUYDIAMOND100") {
        IAPManager* iap = IAPManager::Instance();
        if (!iap) return MissingPart(name, "the store listener");
        if (name == "BTN_BUYGOLD500")
            iap->Buy500Gold();
        else
            iap->Buy100Diamond();
    }
}

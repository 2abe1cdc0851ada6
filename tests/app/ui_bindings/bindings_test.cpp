/*
 * Builds the components of the UI packages and compares them with the generated binding classes,
 * in both directions. The first test walks the package XML, creates each component that has an id
 * and checks its type and children, then compares the names it met with those declared in the
 * sources. The second follows one component through the states before and after its package and
 * its binder are registered.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "app/shell/register/app_register.h"
#include "app/ui_bindings/CS604_checkIn/bindings.h"
#include "platform/base/type_name.h"
#include "platform/engine/device.h"
#include "platform/toolkit/package.h"
#include "tests/support/engine_test.h"
#include "tests/support/source_tree.h"

namespace {

using namespace platform;
using BindingsTest = EngineTest;

/// The classes bind by index, so every member is right when each bound child sits at the index that it
/// states.
void ExpectBuildsAsItsClass(const std::string& package, pugi::xml_node component) {
    const std::string name = component.attribute("name").value();
    SCOPED_TRACE(package + "/" + name);
    Ref<Panel> panel;
    // A failed assertion leaves only this function, so the caller goes on to the next component.
    ASSERT_NO_THROW(panel = Package::Create(package, name).Cast<Panel>());
    // Applied to a reference to a polymorphic object, typeid gives the class that was really built
    // and not Panel.
    const Panel& built = *panel;
    EXPECT_EQ(FullTypeName(typeid(built)), "UI::" + package + "::" + name);
    for (const pugi::xpath_node& bound : component.select_nodes(".//*[@index]")) {
        Ref<Widget> child = built.ChildAt(bound.node().attribute("index").as_int());
        // A missing child reads as an empty name, which gives a failed expectation instead of a
        // null access.
        EXPECT_EQ(child ? child->name : "", bound.node().attribute("name").value());
    }
    panel->Dispose();
}

/// The classes that the generated sources declare for each package's components.
std::map<std::string, std::vector<std::string>> GeneratedClasses() {
    std::map<std::string, std::vector<std::string>> classes;
    for (const auto& folder : std::filesystem::directory_iterator(SourceFolder() + "/app/ui_bindings")) {
        const std::string package = folder.path().filename();
        classes[package] = DeclaredNames("app/ui_bindings/" + package, R"(class (\w+) : public platform::)");
    }
    return classes;
}

TEST_F(BindingsTest, EveryComponentBuildsAsItsClassWithEveryMemberBound) {
    ProjectApp::UIMgrRegister::AutoRegisterBinder();
    std::map<std::string, std::vector<std::string>> classes;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Device::AssetsFolder() + "/UI")) {
        if (file.path().extension() != ".xml") continue;
        const std::string package = file.path().parent_path().filename();
        // Create finds a component only once its package is added. The package is named after the
        // folder that holds the XML file.
        Package::Add("UI/" + package);
        pugi::xml_document document;
        ASSERT_TRUE(document.load_file(file.path().c_str()));
        for (const pugi::xpath_node& component : document.select_nodes("/package/component[@id]")) {
            ExpectBuildsAsItsClass(package, component.node());
            classes[package].push_back(component.node().attribute("name").value());
        }
    }
    // A failure names the package and its components.
    for (auto& [package, names] : classes) std::ranges::sort(names);
    // Comparing whole maps catches a component without a class as well as a class whose component
    // is gone. The names within a package must be in the same order on both sides.
    EXPECT_EQ(classes, GeneratedClasses());
}

TEST_F(BindingsTest, CreateInstanceNeedsThePackageAndTheBinder) {
    using namespace UI::CS604_checkIn;
    // The order of this test matters, since each step adds to what is registered: with no package
    // the result is null, with the package alone the cast fails, and with the binder it succeeds.
    EXPECT_FALSE(com_map::CreateInstance());

    // Without its binder the component is built as a plain panel.
    Package::Add("UI/CS604_checkIn");
    EXPECT_THAT([] { com_map::CreateInstance(); },
                testing::ThrowsMessage<std::logic_error>(
                    testing::StrEq("Invalid cast from platform::Panel to UI::CS604_checkIn::com_map")));

    CS604_checkInBinder::BindAll();
    Ref<com_map> map = com_map::CreateInstance();
    EXPECT_EQ(map->com_box6->text_day->name, "text_day");
    EXPECT_EQ(map->com_box6->cont_showStatus->name, "cont_showStatus");
}

}  // namespace

// Everything the program's sources describe or register is known once the program has
// registered its layers: a type left out of its folder's Register function, or a file's
// template or scene registration that nothing calls, fails here, named with its place.
// A small tree of files shows that each kind of miss is caught.
#include "app/Registration.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/engine/Scenes.h"
#include "platform/engine/Templates.h"
#include "platform/engine/TypeRegistry.h"
#include "support/SourceTree.h"

namespace sb {
namespace {
namespace fs = std::filesystem;

enum class Kind { Type, Template, Scene };

struct Mention {
    Kind kind;
    std::string name;   // the type's; templates and scenes are found by their place
    std::string place;  // "file:line" from the top of the tree
};

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The type named by `SB_TYPE(Name, Base)` in a line; empty when there is none.
std::string DescribedType(const std::string& line) {
    const size_t at = line.find("SB_TYPE(");
    if (at == std::string::npos) return {};
    const size_t start = at + 8, end = line.find(',', start);
    return end == std::string::npos ? std::string() : line.substr(start, end - start);
}

std::vector<Mention> MentionsIn(const fs::path& root, const std::string& file) {
    std::vector<Mention> out;
    testing::ForEachLine(root, file, [&](int number, const std::string& line) {
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line.compare(first, 2, "//") == 0 || line.compare(first, 7, "#define") == 0)
            return;
        const std::string place = file + ":" + std::to_string(number);
        if (const std::string type = DescribedType(line); !type.empty()) out.push_back({Kind::Type, type, place});
        // A template built in code is registered under a literal name; the template files'
        // reader registers names read from data, which its own tests cover.
        if (line.find("Templates::Register(\"") != std::string::npos) out.push_back({Kind::Template, "", place});
        if (line.find("SceneCatalogue::Register(") != std::string::npos) out.push_back({Kind::Scene, "", place});
    });
    return out;
}

std::vector<Mention> Mentions(const fs::path& root, const std::vector<std::string>& folders) {
    std::vector<Mention> out;
    for (const std::string& folder : folders)
        for (const std::string& file : testing::SourceFiles(root, folder))
            for (Mention& m : MentionsIn(root, file)) out.push_back(std::move(m));
    return out;
}

bool Known(const Mention& m) {
    const std::string place = "/" + m.place;
    switch (m.kind) {
        case Kind::Type: return TypeRegistry::Find(m.name) != nullptr;
        case Kind::Template: {
            const std::vector<std::string> names = Templates::Names();
            return std::any_of(names.begin(), names.end(),
                               [&](const std::string& name) { return EndsWith(Templates::Origin(name), place); });
        }
        case Kind::Scene: {
            const std::vector<const SceneInfo*> scenes = SceneCatalogue::All();
            return std::any_of(scenes.begin(), scenes.end(), [&](const SceneInfo* s) { return EndsWith(s->origin, place); });
        }
    }
    return false;
}

std::string Unknown(const std::vector<Mention>& mentions) {
    std::string out;
    for (const Mention& m : mentions) {
        if (Known(m)) continue;
        switch (m.kind) {
            case Kind::Type:
                out += m.place + ": type " + m.name + " is not in the registry: add it to its folder's Register function\n";
                break;
            case Kind::Template:
                out += m.place + ": this template is never registered: call the function holding it from its folder's Register function\n";
                break;
            case Kind::Scene:
                out += m.place + ": this scene is never registered: call the function holding it from RegisterScenes\n";
                break;
        }
    }
    return out;
}

TEST(Registration, EveryTypeTemplateAndSceneOfTheSourcesIsKnownAfterStartUp) {
    RegisterLayers();
    const std::vector<Mention> mentions = Mentions(SB_SOURCE_DIR, {"src", "scenes", "app"});
    auto count = [&](Kind kind) { return std::count_if(mentions.begin(), mentions.end(), [&](const Mention& m) { return m.kind == kind; }); };
    ASSERT_GT(count(Kind::Type), 50);
    ASSERT_GT(count(Kind::Template), 0);  // most templates are data files (assets/templates), read by TemplateFiles
    ASSERT_GT(count(Kind::Scene), 10);
    EXPECT_EQ(Unknown(mentions), "");
}

TEST(Registration, ASecondCallChangesNothing) {
    RegisterLayers();
    const size_t types = TypeRegistry::All().size(), templates = Templates::Names().size(),
                 scenes = SceneCatalogue::All().size();
    RegisterLayers();
    EXPECT_EQ(TypeRegistry::All().size(), types);
    EXPECT_EQ(Templates::Names().size(), templates);
    EXPECT_EQ(SceneCatalogue::All().size(), scenes);
}

// What a forgotten registration looks like: a type described but never registered, and a
// template and a scene registered in a function nothing calls.  A registered type is not named.
TEST(Registration, NamesEachTypeTemplateAndSceneNobodyRegisters) {
    const fs::path root = fs::temp_directory_path() / ("sb_registration_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "src/ghosts");
    std::ofstream(root / "src/ghosts/Ghost.h") << "class Ghost : public Behaviour {\n    SB_TYPE(Ghost, Behaviour)\n};\n"
                                                  "class Shade : public Turret {\n    SB_TYPE(Turret, Behaviour)\n};\n";
    std::ofstream(root / "src/ghosts/Haunts.cpp") << "// Templates::Register(\"InAComment\", Build);\n"
                                                     "void RegisterHaunts() {\n"
                                                     "    Templates::Register(\"Ghost\", BuildGhost);\n"
                                                     "    SceneCatalogue::Register(\"Attic\", 990, BuildAttic);\n"
                                                     "}\n";
    RegisterLayers();
    EXPECT_EQ(Unknown(Mentions(root, {"src"})),
              "src/ghosts/Ghost.h:2: type Ghost is not in the registry: add it to its folder's Register function\n"
              "src/ghosts/Haunts.cpp:3: this template is never registered: call the function holding it from its "
              "folder's Register function\n"
              "src/ghosts/Haunts.cpp:4: this scene is never registered: call the function holding it from RegisterScenes\n");
    fs::remove_all(root);
}

}  // namespace
}  // namespace sb

// Text fit: every text of the game, in every language, drawn in the box where the game shows it:
// it stays inside its box, keeps clear of its button's edges, of the icons and buttons beside it
// and of the other texts of its screen. Every level's question row is checked on the widest,
// the common and the tallest screens, beside the hint button as that level places it.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "DrawnGame.h"
#include "platform/render/Button.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"
#include "shell/PuzzleManager.h"

using namespace qb;

namespace {

constexpr const char* kLanguages[] = {"English",    "Korean",  "French",   "Spanish",
                                      "Vietnamese", "Italian", "Japanese", "German"};
constexpr float kTextGap = 8;     // pixels between the inks of two texts
constexpr float kButtonPad = 28;  // pixels between a caption's ink and its button's sides

// Screen rectangles, y down.
struct Box {
    float x0, y0, x1, y1;
    bool intersects(const Box& o, float gap = 0) const {
        return x0 < o.x1 + gap && o.x0 < x1 + gap && y0 < o.y1 + gap && o.y0 < y1 + gap;
    }
    bool contains(const Box& o, float tolerance = 0) const {
        return o.x0 >= x0 - tolerance && o.x1 <= x1 + tolerance && o.y0 >= y0 - tolerance &&
               o.y1 <= y1 + tolerance;
    }
};

Box screenRect(const Canvas& canvas, const GameObject& o) {
    const Text::Box b = Text::screenBox(canvas.placement(o));
    return {b.topLeft.x, b.topLeft.y, b.topLeft.x + b.size.x, b.topLeft.y + b.size.y};
}

bool isAncestor(const GameObject& a, const GameObject& of) {
    for (const Transform* t = of.transform().parent(); t; t = t->parent())
        if (&t->gameObject() == &a) return true;
    return false;
}

// The elements of one screen: a panel or popup (a canvas child that starts hidden), or the
// canvas's always-shown elements together.
struct Screen {
    std::string name;
    std::vector<GameObject*> roots;
    bool opened;  // shown for the check, hidden again after it
};

class TextFit : public DrawnGame {
  public:
    explicit TextFit(PixelSize screen)
        : DrawnGame(screen, {"scenes/boot.json", "scenes/main.json"}) {}

    // Every canvas's screens, each panel shown as it rests once its animations have ended.
    std::vector<Screen> openScreens() {
        std::vector<Canvas*> canvases;
        engine.forEachComponent<Canvas>([&](Canvas& c) { canvases.push_back(&c); });
        std::vector<Screen> out;
        for (Canvas* c : canvases) {
            Screen always{c->gameObject().path(), {}, false};
            for (Transform* child : c->transform().children()) {
                GameObject& o = child->gameObject();
                if (o.activeSelf())
                    always.roots.push_back(&o);
                else
                    out.push_back({o.path(), {&o}, true});
            }
            out.push_back(std::move(always));
        }
        for (const Screen& s : out)
            for (GameObject* root : s.roots) {
                root->setActive(true);
                restScales(*root);
            }
        frame();  // the texts of the panels just shown take the stored language
        return out;
    }

    // Hides the panels again: the boot scene's outlive the level.
    static void closeScreens(const std::vector<Screen>& screens) {
        for (const Screen& s : screens)
            if (s.opened) s.roots.front()->setActive(false);
    }

    // Problems of the texts of one screen, each named with the language.
    void check(const Screen& screen, const std::string& language, std::set<std::string>& found) {
        struct Item {
            GameObject* object;
            Box rect;
            std::optional<Box> ink;  // texts only
        };
        std::vector<Item> items;
        const Canvas* canvas = nullptr;
        for (GameObject* root : screen.roots) {
            canvas = Canvas::canvasOf(*root);
            collect(*root, *canvas, items);
        }
        auto say = [&](const GameObject& o, const std::string& what) {
            found.insert(o.path() + " [" + language + "] \"" + o.getComponent<Text>()->text() +
                         "\": " + what);
        };
        for (const Item& t : items) {
            if (!t.ink) continue;
            if (!t.rect.contains(*t.ink, 1)) say(*t.object, "overflows its box");
            const Transform* parent = t.object->transform().parent();
            // A caption on a button's face keeps clear of the face's rounded sides.
            if (parent && parent->gameObject().getComponent<Button>()) {
                Box face = screenRect(*canvas, parent->gameObject());
                const float cx = (t.rect.x0 + t.rect.x1) / 2, cy = (t.rect.y0 + t.rect.y1) / 2;
                if (face.contains({cx, cy, cx, cy})) {
                    face.x0 += kButtonPad, face.x1 -= kButtonPad;
                    if (!face.contains(*t.ink)) say(*t.object, "runs to its button's edge");
                }
            }
            for (const Item& e : items) {
                if (&e == &t || isAncestor(*e.object, *t.object)) continue;
                if (e.ink) {
                    if (e.object < t.object && e.ink->intersects(*t.ink, kTextGap))
                        say(*t.object, "touches " + e.object->path());
                } else if (!e.rect.contains(t.rect) && e.rect.intersects(*t.ink)) {
                    say(*t.object, "runs into " + e.object->path());
                }
            }
        }
    }

  private:
    static void restScales(GameObject& o) {
        o.transform().setLocalScale({1, 1, 1});
        for (Transform* child : o.transform().children()) restScales(child->gameObject());
    }
    void collect(GameObject& o, const Canvas& canvas, auto& items) {
        if (!o.activeSelf()) return;
        const Box rect = screenRect(canvas, o);
        if (auto* t = o.getComponent<Text>(); t && t->isActiveAndEnabled()) {
            const Text::Box b = Text::screenBox(canvas.placement(o));
            if (auto placed = t->block.place(graphics, b.topLeft, b.size, b.scale);
                placed && !placed->image.ink.empty()) {
                const PixelRect ink = placed->image.ink;
                const float x = placed->topLeft.x + ink.x, y = placed->topLeft.y + ink.y;
                items.push_back({&o, rect, Box{x, y, x + ink.w, y + ink.h}});
            }
        } else if (auto* i = o.getComponent<Image>(); i && i->isActiveAndEnabled()) {
            items.push_back({&o, rect, std::nullopt});
        }
        for (Transform* child : o.transform().children())
            collect(child->gameObject(), canvas, items);
    }
};

// The first stored level of each level template that exists.
std::vector<int> levelsWithTemplates(const PuzzleManager& progression) {
    std::vector<int> out;
    std::set<int> seen;
    for (size_t k = 0; k < progression.lv.size(); ++k) {
        const int t = progression.lv[k];
        if (t < 1 || t > static_cast<int>(progression.LevelsPrefab.size()) ||
            !seen.insert(t).second)
            continue;
        if (std::filesystem::exists(DrawnGame::kAssets / progression.LevelsPrefab[t - 1]))
            out.push_back(static_cast<int>(k) + 1);
    }
    return out;
}

std::string lines(const std::set<std::string>& found) {
    std::ostringstream s;
    for (const std::string& f : found) s << "\n  " << f;
    return s.str();
}

}  // namespace

TEST(TextFitTest, EveryTextFitsWhereItIsShownInEveryLanguage) {
    // Scale factor 1 on each: canvas units are pixels. 3:4, 9:16 and 9:20.
    const PixelSize shapes[] = {{1080, 1920}, {1440, 1920}, {1080, 2400}};
    std::set<std::string> found;
    int checkedLevels = 0;
    for (PixelSize shape : shapes) {
        TextFit game(shape);
        ASSERT_TRUE(game.bootToLevel());
        ASSERT_NE(PuzzleManager::manager, nullptr);
        const std::vector<int> levels = levelsWithTemplates(*PuzzleManager::manager);
        for (int level : levels) {
            game.prefs.setInt("Current Levels", level);
            game.engine.loadScene(1);
            game.frame();
            game.frame();  // the level's start places the hint button
            const std::vector<Screen> screens = game.openScreens();
            for (int language = 0; language < 8; ++language) {
                game.prefs.setInt("LanguageInt", language);
                game.frame();
                const std::string where =
                    std::string(kLanguages[language]) + ", level " + std::to_string(level) + ", " +
                    std::to_string(shape.width) + "x" + std::to_string(shape.height);
                for (const Screen& s : screens) game.check(s, where, found);
            }
            TextFit::closeScreens(screens);
            ++checkedLevels;
        }
    }
    EXPECT_GE(checkedLevels, 3 * 4);
    EXPECT_TRUE(found.empty()) << found.size() << " texts do not fit:" << lines(found);
}

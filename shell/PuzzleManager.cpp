// PuzzleManager: loading the level of the stored level, the order-list extension, the settings
// switches, the store and share links.
#include "shell/PuzzleManager.h"

#include <algorithm>
#include <filesystem>

#include "ads/GetData.h"
#include "platform/core/BuildSettings.h"
#include "platform/core/Engine.h"
#include "platform/core/StoredLevel.h"
#include "platform/core/Tweens.h"
#include "platform/core/UrlOpener.h"
#include "platform/render/Graphics.h"
#include "platform/storage/Prefs.h"
#include "shell/AudioManager.h"
#include "shell/GameManager.h"
#include "shell/ShareSheet.h"
#include "shell/StringConstant.h"

// Turns the stored level into a template loaded under GameManager's container, and runs the
// settings panels, the switches and the store and share links. LoadPuzzle takes Level through
// templateFor to a file and sets levelindex, by which LanguageManager picks its records. The
// switches live in the preferences: the sound and music setters store first, then initSound and
// initMusic read the value back for icon and mute. The object is kept across scene loads, while
// GameManager, AudioManager and the services are looked up at each use and may be absent.
PuzzleManager* PuzzleManager::manager = nullptr;
QB_REGISTER_COMPONENT(PuzzleManager);

namespace {

constexpr const char* kStoreLinkPrefix = "market://details?id=";
constexpr const char* kShareSubject = "Qimbrel";
// The store page in the share text names the game's own listing, whatever build is running.
constexpr const char* kListedAppId = "com.plovexa.qimbrel";

}  // namespace

void PuzzleManager::describe(qb::FieldList<PuzzleManager>& f) {
    f("canExit", &PuzzleManager::canExit)("isMainScreen", &PuzzleManager::isMainScreen);
    f("LevelsPrefab", &PuzzleManager::LevelsPrefab)("lv", &PuzzleManager::lv);
    f("levelindex", &PuzzleManager::levelindex)("lvSeed", &PuzzleManager::lvSeed);
    f("Settingpanel", &PuzzleManager::Settingpanel)("Languagepanel", &PuzzleManager::Languagepanel);
    f("Settingsubpanel", &PuzzleManager::Settingsubpanel)("Languagesubpanel",
                                                          &PuzzleManager::Languagesubpanel);
    f("SoundStatus", &PuzzleManager::SoundStatus)("MusicStatus", &PuzzleManager::MusicStatus);
    f("HapticStatus", &PuzzleManager::HapticStatus)("statussprite", &PuzzleManager::statussprite);
    f("Ratepopup", &PuzzleManager::Ratepopup);
    f.method("OnclickSound", &PuzzleManager::OnclickSound)
        .method("OnclickMusic", &PuzzleManager::OnclickMusic);
    f.method("OnclickHaptic", &PuzzleManager::OnclickHaptic);
    f.method("CloseSettingPanel", &PuzzleManager::CloseSettingPanel);
    f.method("ShowLanguagePanel", &PuzzleManager::ShowLanguagePanel);
    f.method("CloseLanguagePanel", &PuzzleManager::CloseLanguagePanel);
    f.method("Ratting", &PuzzleManager::Ratting).method("Sharing", &PuzzleManager::Sharing);
    f.method("OnClickPrivacyPolicy", &PuzzleManager::OnClickPrivacyPolicy);
}

void PuzzleManager::awake() {
    manager = this;
    gameObject().keepOnLoad();
    // With the same seed and starting list, the first run of makelv_squence appends the same
    // templates each time the same build starts, so a stored level in the extension keeps its
    // template.
    random_.seed(lvSeed);
}

void PuzzleManager::onDestroy() {
    // Only the current holder clears the pointer, so destroying another instance does not unset
    // it.
    if (manager == this) manager = nullptr;
}

int PuzzleManager::Level() const {
    const int stored = engine().prefs().getInt(StringConstant::CurrentLevel, 1);
    // Only the returned value is clamped: a stored 0 plays as level 1, but the preference keeps
    // its 0.
    const int level = std::clamp(stored, 1, qb::kMaxStoredLevel);
    // Read every frame by the caption: a value is reported once, not once a frame.
    if (level != stored && reportedLevel_ != stored) {
        reportedLevel_ = stored;
        engine().log().write("Stored level " + std::to_string(stored) +
                             " is out of range; playing level " + std::to_string(level));
    }
    return level;
}
void PuzzleManager::setLevel(int level) {
    // Only the upper end is limited here; a value below 1 is stored as given and raised by Level
    // when read.
    engine().prefs().setInt(StringConstant::CurrentLevel, std::min(level, qb::kMaxStoredLevel));
}

bool PuzzleManager::templateExists(int t) const {
    // Template numbers start at 1 and positions at 0. The range test comes first so that the index
    // is valid, and the disk is asked on every call.
    if (t < 1 || t > static_cast<int>(LevelsPrefab.size()) || LevelsPrefab[t - 1].empty())
        return false;
    return std::filesystem::exists(engine().assetPath(LevelsPrefab[t - 1]));
}

int PuzzleManager::templateFor(int storedLevel) const {
    if (lv.empty()) return 1;
    const int size = static_cast<int>(lv.size());
    const int head = std::min(30, size);
    auto indexFor = [&](long k) -> int {  // k counted from 0, any size
        if (k < size) return static_cast<int>(k);
        const int tail = size - head;
        // With a list of 40 the tail is 10 long: stored level 45 has k = 44 and reads position 30
        // + 14 % 10 = 34. A list of thirty or fewer has no tail and repeats from its start
        // instead, which also avoids a remainder by zero.
        return tail > 0 ? head + static_cast<int>((k - head) % tail) : static_cast<int>(k % size);
    };
    // Stored levels count from 1 and k from 0; a level of 0 or less starts at the first entry.
    const long first = std::max(0L, static_cast<long>(storedLevel) - 1);
    // Past the end of a longer list only the tail comes round, so head entries before the starting
    // one are not reached here; the loop after this one covers them.
    for (long step = 0; step < size; ++step) {
        const int t = lv[indexFor(first + step)];
        if (templateExists(t)) return t;
    }
    for (int t : lv)  // nothing ahead has a file: the first playable template of the list
        if (templateExists(t)) return t;
    // No template in the list has a file. The planned number is returned all the same, and the
    // callers' own templateExists test keeps it from being loaded.
    return lv[indexFor(first)];
}

void PuzzleManager::LoadPuzzle() {
    GameManager* gm = GameManager::manager;
    if (!gm) return;
    const int n = Level();
    const int t = templateFor(n);
    // Level returns at least 1, so n - 1 is a valid position here. The -1 for a level past the end
    // also selects the second log message.
    const int planned = n <= static_cast<int>(lv.size()) ? lv[n - 1] : -1;
    if (t != planned)
        engine().log().write(
            "Stored level " + std::to_string(n) + " plays template " + std::to_string(t) +
            (planned > 0 ? " (template " + std::to_string(planned) + " has no file)"
                         : " (past the end of the order list)"));
    // Set before the template is instantiated, so anything that reads levelindex while the level
    // starts up gets the new one.
    levelindex = t - 1;
    if (templateExists(t) && gm->LevelContainer) {
        // A load that throws is logged and goes no further, so the caption and the hand animation
        // below are still set up.
        try {
            if (auto* graphics = engine().service<qb::Graphics>())
                graphics->show(LevelsPrefab[t - 1]);
            engine().instantiate(LevelsPrefab[t - 1], gm->LevelContainer);
        } catch (const std::exception& e) {
            engine().log().write(std::string("Level template failed to load: ") + e.what());
        }
    }
    if (gm->Txtlevel) gm->Txtlevel->setText("Level " + std::to_string(n));
    gm->QueHandAnimation();
}

namespace {

// Goes depth first through the whole tree, each object before its children. It does not test
// whether an object is active, since the rate popup may still be hidden when its pictures are
// made.
void preparePictures(const qb::GameObject& object, qb::Graphics& graphics) {
    if (const auto* image = object.getComponent<qb::Image>()) image->prepare(graphics);
    for (const qb::Transform* child : object.transform().children())
        preparePictures(child->gameObject(), graphics);
}

}  // namespace

void PuzzleManager::PrepareNextLevel() const {
    auto* graphics = engine().service<qb::Graphics>();
    if (!graphics) return;
    // At the maximum, next is the current level again, because setLevel cannot store a higher one.
    const int next = std::min(Level() + 1, qb::kMaxStoredLevel);
    // The same choice LoadPuzzle will make, skipped templates included, so the file prepared is
    // the one it then shows.
    const int t = templateFor(next);
    if (templateExists(t)) graphics->prepare(LevelsPrefab[t - 1]);
    // After the level's own: preparing a file drops what was prepared before it.
    if (Ratepopup && RatesAt(next)) preparePictures(*Ratepopup, *graphics);
}

bool PuzzleManager::RatesAt(int level) const {
    const GetData* config = GetData::instance();
    // Without a configuration, or with a level text that does not parse, there is no number and no
    // level asks for a rating.
    const std::optional<int> rateLevel =
        config ? GetData::parseDecimal(config->mydata.level) : std::nullopt;
    return rateLevel && level == *rateLevel;
}

void PuzzleManager::EnableRatePopup() {
    if (Ratepopup) Ratepopup->setActive(true);
}

// Each of the 200 blocks appends templates 11 to 30 once each in random order, 4000 entries in
// all. The first ten of a block avoid the last ten entries already in the list, so at least ten
// other levels lie between an appended template and its previous place in the list.
qb::Sequence PuzzleManager::makelv_squence() {
    co_await qb::wait(0);
    for (int block = 0; block < 200; ++block) {
        std::vector<int> pool;
        for (int t = 11; t <= 30; ++t) pool.push_back(t);
        // A copy, because the pushes below can move lv's storage and change which entries are its
        // last ten. The minimum keeps the start inside a list shorter than ten.
        const std::vector<int> recent(lv.end() - std::min<size_t>(10, lv.size()), lv.end());
        auto draw = [&] {
            std::uniform_int_distribution<size_t> position(0, pool.size() - 1);
            return position(random_);
        };
        for (int i = 0; i < 10; ++i) {
            // Draws again until the template is not a recent one. This always ends: at most ten of
            // the twenty are recent, and before the tenth draw only nine others have been taken,
            // so at least one is left.
            size_t at = draw();
            while (std::find(recent.begin(), recent.end(), pool[at]) != recent.end()) at = draw();
            lv.push_back(pool[at]);
            pool.erase(pool.begin() + static_cast<long>(at));
        }
        // The ten left over follow in random order, recent ones included; the ten entries just
        // added already keep them apart from their last place.
        for (int i = 0; i < 10; ++i) {
            const size_t at = draw();
            lv.push_back(pool[at]);
            pool.erase(pool.begin() + static_cast<long>(at));
        }
    }
}

// --- settings ----------------------------------------------------------------------------

int PuzzleManager::stored(const char* key) const {
    // A switch that was never stored counts as 1, so sound, music and haptics start switched on.
    return engine().prefs().getInt(key, 1);
}

int PuzzleManager::getsetSoundstatus() const {
    return stored(StringConstant::SoundStatus);
}
int PuzzleManager::getsetMusicstatus() const {
    return stored(StringConstant::MusicStatus);
}
int PuzzleManager::getsetHapticstatus() const {
    return stored(StringConstant::HapticStatus);
}

void PuzzleManager::setSoundstatus(int value) {
    engine().prefs().setInt(StringConstant::SoundStatus, value);
    initSound();
}

void PuzzleManager::setMusicstatus(int value) {
    engine().prefs().setInt(StringConstant::MusicStatus, value);
    initMusic();
}

void PuzzleManager::setHapticstatus(int value) {
    engine().prefs().setInt(StringConstant::HapticStatus, value);
}

void PuzzleManager::showStatus(qb::Image* indicator, int value) {
    // The game stores only 0 and 1; any other value acts as off (nothing but 1 is on), so it
    // shows the off look instead of indexing past the two sprites.
    if (indicator) indicator->sprite = statussprite[value == 1 ? 1 : 0];
}

void PuzzleManager::initSettings() {
    initSound();
    initMusic();
    showStatus(HapticStatus, getsetHapticstatus());
}

void PuzzleManager::initSound() {
    const int value = getsetSoundstatus();
    showStatus(SoundStatus, value);
    if (AudioManager::manager && AudioManager::manager->SoundAudioSource)
        AudioManager::manager->SoundAudioSource->setMute(value != 1);
}

void PuzzleManager::initMusic() {
    const int value = getsetMusicstatus();
    showStatus(MusicStatus, value);
    if (AudioManager::manager && AudioManager::manager->MusicAudioSource)
        AudioManager::manager->MusicAudioSource->setMute(value != 1);
}

bool PuzzleManager::canHaptic() const {
    return getsetHapticstatus() == 1;
}

void PuzzleManager::OnclickSound() {
    setSoundstatus(getsetSoundstatus() == 0 ? 1 : 0);
    if (AudioManager::manager) AudioManager::manager->PlayBtnSound();
}

void PuzzleManager::OnclickMusic() {
    setMusicstatus(getsetMusicstatus() == 0 ? 1 : 0);
    if (AudioManager::manager) AudioManager::manager->PlayBtnSound();
}

void PuzzleManager::OnclickHaptic() {
    const int next = getsetHapticstatus() != 0 ? 0 : 1;
    setHapticstatus(next);
    // Haptics have no audio source to mute, so setHapticstatus only stores the value and the icon
    // is updated here.
    showStatus(HapticStatus, next);
    if (AudioManager::manager) AudioManager::manager->PlayBtnSound();
}

void PuzzleManager::openPanel(qb::Image* panel, qb::GameObject* contents) {
    if (panel) {
        // Switched on before the fade starts, so that the backing can be seen while it fades in.
        panel->gameObject().setActive(true);
        qb::Tweens::fade(*panel, 1, 0.2);
    }
    if (contents) contents->setActive(true);
}

void PuzzleManager::closePanel(qb::Image* panel, qb::GameObject* contents) {
    if (AudioManager::manager) AudioManager::manager->PlayBtnSound();
    if (panel)
        qb::Tweens::fade(*panel, 0, 0.15).onComplete([panel] {
            panel->gameObject().setActive(false);
        });
    if (contents) contents->setActive(false);
}

void PuzzleManager::ShowSettingPanel() {
    // Cleared while the settings are up; CloseSettingPanel calls panelClosed, which gives the back
    // key its use again unless the level has been solved.
    if (GameManager::manager) GameManager::manager->canexit = false;
    openPanel(Settingpanel, Settingsubpanel);
}

void PuzzleManager::CloseSettingPanel() {
    closePanel(Settingpanel, Settingsubpanel);
    if (GameManager::manager) GameManager::manager->panelClosed();
}

void PuzzleManager::ShowLanguagePanel() {
    // canexit is left alone here, as it belongs to opening and closing the settings panel.
    openPanel(Languagepanel, Languagesubpanel);
}
void PuzzleManager::CloseLanguagePanel() {
    closePanel(Languagepanel, Languagesubpanel);
}

bool PuzzleManager::panelShown() const {
    // Asks for activity in the hierarchy, so a panel whose parent is switched off does not count
    // as shown. An unassigned one counts as down.
    auto up = [](const qb::GameObject* o) { return o && o->activeInHierarchy(); };
    return up(Settingsubpanel) || up(Languagesubpanel) || up(Ratepopup) ||
           (Settingpanel && up(&Settingpanel->gameObject())) ||
           (Languagepanel && up(&Languagepanel->gameObject()));
}

// --- rating, sharing, links --------------------------------------------------------------

void PuzzleManager::Ratting() {
    if (AudioManager::manager) AudioManager::manager->PlayBtnSound();
    const auto* settings = engine().service<qb::BuildSettings>();
    if (auto* opener = engine().service<qb::UrlOpener>())
        opener->open(kStoreLinkPrefix + (settings ? settings->appId : std::string()));
}

std::string PuzzleManager::shareText() const {
    const auto* settings = engine().service<qb::BuildSettings>();
    // Without the service, the host comes from the default value of a fresh BuildSettings, so the
    // address still has one.
    const std::string host = settings ? settings->storeWebHost : qb::BuildSettings{}.storeWebHost;
    return std::string("Qimbrel") + "\n" + " Download Now!" + "\n" + "https://" + host +
           "/store/apps/details?id=" + kListedAppId + "&hl=en_US&gl=IN";
}

void PuzzleManager::Sharing() {
    if (AudioManager::manager) AudioManager::manager->PlayBtnSound();
    startSequence(ShareAndroidText(), "ShareAndroidText");
}

qb::Sequence PuzzleManager::ShareAndroidText() {
    // The sheet opens at the end of the frame and not inside the button's own handler.
    co_await qb::endOfFrame();
    ShareSheet::open(engine(), kShareSubject, shareText());
}

void PuzzleManager::OnClickPrivacyPolicy() {
    const GetData* config = GetData::instance();
    auto* opener = engine().service<qb::UrlOpener>();
    if (config && opener) opener->open(config->mydata.privacypolicyurl);
}

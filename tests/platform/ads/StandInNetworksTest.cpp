// The facebook and unity SDKs as the stand-in plays them: unity's tasks finish or throw at the
// frame boundary, facebook's shows refuse an ad that has not loaded.
#include <gtest/gtest.h>

#include "platform/ads/SdkEventQueue.h"
#include "platform/ads/StandInFacebook.h"
#include "platform/ads/StandInUnity.h"

namespace {

class StandInNetworksTest : public ::testing::Test {
  protected:
    void make(const std::string& profile) {
        ads = std::make_unique<qb::StandInAds>(qb::AdProfile::parse(profile, "test.json"), queue,
                                               qb::StandInAds::Viewer::Timed, nullptr);
        unity = std::make_unique<qb::unity::StandInUnity>(*ads);
        facebook = std::make_unique<qb::facebook::StandInFacebook>(*ads);
    }
    // The boundary comes before the delivery, so events it puts in the queue reach their listeners
    // within the same frame.
    void frame() {
        now += 1.0 / 60;
        ads->frameBoundary(now);
        queue.deliver();
    }
    // The task's end: "done", or the text of the exception it throws.
    std::string finish(const qb::unity::Task& task) {
        // 600 frames are 10 s of simulated time. The limit turns a task that never ends into a
        // "still running" result instead of a hang.
        for (int i = 0; i < 600 && !task.done(); ++i) frame();
        if (!task.done()) return "still running";
        try {
            task.get();
            return "done";
        } catch (const qb::unity::UnityException& e) {
            return e.what();
        }
    }

    // Members are destroyed in reverse order, so the networks go before the ads they were built
    // on, and the ads before the queue they were given.
    qb::SdkEventQueue queue;
    std::unique_ptr<qb::StandInAds> ads;
    std::unique_ptr<qb::unity::StandInUnity> unity;
    std::unique_ptr<qb::facebook::StandInFacebook> facebook;
    double now = 0;
};

TEST_F(StandInNetworksTest, UnityTasksThrowWhatTheProfileThrowsAndReportTheRestByEvent) {
    // Each list is used up one entry per call. The two starts give "no network" and then success;
    // the loads and shows work through their own lists in the same way.
    make(R"({"default": {"latency": 0.2, "viewSeconds": 1}, "networks": {"unity": {
              "start": {"outcomes": ["error:no network", "fill"]},
              "interstitial": {"outcomes": ["throw:load broke", "nofill", "fill"],
                               "shows": ["throw:show broke", "fail:busy", "ok"]}}}})");
    auto ad = unity->createInterstitial("unit");
    // Here load() itself throws, without a task to wait for. It uses up no listed outcome: the
    // first load after the start still gets "load broke".
    EXPECT_THROW(ad->load(), qb::unity::UnityException) << "before the services have started";
    EXPECT_EQ(finish(unity->initializeServices()), "no network");
    EXPECT_EQ(finish(unity->initializeServices()), "done");

    std::vector<std::string> heard;
    ad->events.loaded = [&] { heard.push_back("loaded"); };
    ad->events.failedToLoad = [&](const std::string& e) { heard.push_back("failedToLoad:" + e); };
    ad->events.showed = [&] { heard.push_back("showed"); };
    ad->events.failedToShow = [&](const std::string& e) { heard.push_back("failedToShow:" + e); };
    ad->events.closed = [&] { heard.push_back("closed"); };
    EXPECT_EQ(finish(ad->load()), "load broke");
    // A no-fill ends the task normally and is told only through failedToLoad, so "done" does not
    // mean that an ad is there. The refused show on the next line proves it.
    EXPECT_EQ(finish(ad->load()), "done");
    EXPECT_EQ(finish(ad->show()), "The ad is not loaded");
    EXPECT_EQ(finish(ad->load()), "done");
    // The refused show used up no entry, so this one gets the first. Neither the throw nor the
    // "busy" failure after it spends the loaded ad: the third show succeeds without another load.
    EXPECT_EQ(finish(ad->show()), "show broke");
    EXPECT_EQ(finish(ad->show()), "done");
    EXPECT_EQ(finish(ad->show()), "done") << "finished when the ad closed";
    // Outcomes that were thrown are missing here: a failure arrives either as an exception or as
    // an event, not as both.
    EXPECT_EQ(heard, (std::vector<std::string>{"failedToLoad:No fill", "loaded",
                                               "failedToShow:busy", "showed", "closed"}));
}

TEST_F(StandInNetworksTest, UnityRewardComesBeforeTheClose) {
    // The reward falls due 1 s into a 2 s viewing, so the two events are a full second apart and
    // their order is not down to chance.
    make(R"({"default": {"latency": 0.2, "viewSeconds": 2, "rewardSeconds": 1}})");
    ASSERT_EQ(finish(unity->initializeServices()), "done");
    auto ad = unity->createRewarded("unit");
    std::vector<std::string> heard;
    ad->events.userRewarded = [&](const qb::unity::Reward& r) { heard.push_back(r.type); };
    ad->events.closed = [&] { heard.push_back("closed"); };
    ASSERT_EQ(finish(ad->load()), "done");
    EXPECT_EQ(finish(ad->show()), "done");
    EXPECT_EQ(heard, (std::vector<std::string>{"coins", "closed"}));
}

TEST_F(StandInNetworksTest, FacebookShowsOnlyALoadedAdAndItsBannerOnlyWhenAskedTo) {
    make(R"({"default": {"latency": 0.2, "viewSeconds": 1, "rewardSeconds": 0.5}})");
    auto video = facebook->createRewardedVideo("placement");
    std::vector<std::string> heard;
    video->events.didLoad = [&] { heard.push_back("didLoad"); };
    video->events.didSucceed = [&] { heard.push_back("didSucceed"); };
    video->events.didClose = [&] { heard.push_back("didClose"); };
    EXPECT_FALSE(video->show());
    video->load();
    // 30 frames are 0.5 s, well past the 0.2 s latency.
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_TRUE(video->show());
    EXPECT_FALSE(video->show()) << "shown once";
    // 90 frames are 1.5 s, which covers the reward at 0.5 s and the end of the viewing at 1 s.
    for (int i = 0; i < 90; ++i) frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"didLoad", "didSucceed", "didClose"}));

    auto view = facebook->createAdView("placement", qb::facebook::AdView::Size::Height50);
    view->events.didLoad = [&] { view->showAtBottom(); };
    view->load();
    // The banner is listed as soon as load() is called, before a frame has run, but stays hidden
    // until didLoad asks for it to be shown.
    ASSERT_EQ(ads->banners().size(), 1u);
    EXPECT_FALSE(ads->banners()[0].shown);
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_TRUE(ads->banners()[0].shown);
    view->dispose();
    EXPECT_TRUE(ads->banners().empty());
}

}  // namespace

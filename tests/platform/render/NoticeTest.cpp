// Notice tests: the toast drawn on the offscreen device keeps a long address inside the screen.
#include "RenderFixture.h"
#include "platform/render/Notice.h"

using namespace qb;

class NoticeTest : public RenderFixture {};

TEST_F(NoticeTest, ANoticeWithALongAddressStaysInsideTheScreen) {
    Notice notice(engine.clock(), trace);
    engine.setService<Notice>(&notice);
    notice.showCopied("https://qimbrel.example.com/a/long/privacy/policy/address/without/spaces");
    frame.render();
    const int y0 = 330, y1 = 460;  // around the notice, low on the screen
    auto drawnAt = [&](int x) {
        for (uint32_t p : device.readPixels({x, y0, 1, y1 - y0}))
            if (rgb(p) != 0x0000FFu) return true;
        return false;
    };
    EXPECT_TRUE(drawnAt(135)) << "the notice is shown";
    EXPECT_FALSE(drawnAt(4)) << "its left end stays on the screen";
    EXPECT_FALSE(drawnAt(kScreen.width - 5)) << "its right end stays on the screen";
    engine.setService<Notice>(nullptr);
}

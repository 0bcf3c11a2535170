/*
 * Calls the PFJava functions one after another, then checks the answers and the engine's call log.
 */
#include "tests/support/PFJavaUnanswered.h"

#include "common/PFJava.h"
#include "engine/JniHelper.h"

#include <gtest/gtest.h>

void expectEveryPFJavaCallUnanswered() {
    engine::JniHelper& jni = engine::JniHelper::instance();
    // Calls logged earlier in the test would otherwise spoil the total below.
    jni.clearCalls();
    for (const char* method :
         {"of_exit", "of_policy_show", "of_input_age", "of_rate", "of_purchase_get_id_infos", "of_noad_set"}) {
        PFJava::of_call_static_void(method);
    }
    PFJava::of_buy("tovel_brask_quorp.c.0099");
    PFJava::of_toast("Hello");
    PFJava::of_satcic_dakto_track("u_event=level_start\r\n");
    PFJava::cpp_func_of_play_ad_video("n_video_spin", 3);
    PFJava::cpp_func_of_play_inter_pub("page_succ", 3);
    EXPECT_FALSE(PFJava::cpp_func_of_can_play_ad_video("n_video_spin", 3));
    EXPECT_FALSE(PFJava::cpp_func_of_can_play_ad_inter("page_succ", 3));
    EXPECT_EQ(PFJava::of_get_today_number(), 0);
    EXPECT_EQ(PFJava::of_get_yesterday_number(), 0);
    EXPECT_EQ(PFJava::of_get_weekday(), 0);
    EXPECT_EQ(PFJava::of_static_app_version_name(), "");
    // 6 calls from the loop, 5 direct actions, 2 ad queries and 4 date or version queries make 17.
    EXPECT_EQ(jni.calls().size(), 17u);
    for (const engine::JniCall& call : jni.calls()) {
        EXPECT_FALSE(call.answered) << call.method;
    }
}

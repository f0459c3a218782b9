/*
 * Supplies two name tables in the same entry format, one loaded from a text resource and one
 * written out here. The factory splits the entries and resolves the names.
 */
#include "meridian/looper/looper_data.h"

#include "engine/core/text.h"
#include "engine/scene/resources.h"

namespace atlas {

JinLuoLooperDataInner::JinLuoLooperDataInner() {
    if (const auto table =
            engine::Resources::Load<engine::TextResource>(DATA_FOLDER() + "nametable")) {
        // Commas part the entries, so none may contain one; the bars within an entry are left for
        // the factory.
        m_names = engine::Split(table->text, ",");
    } else {
        engine::LogError("JinLuoLooperDataInner error");
    }
}

// Groups may nest: "all" names "wei", which names "wei1" and "wei2", and each of those names a
// file. The dot in a file name is what marks a single line, so member names must have none.
JinLuoLooperDataSurface::JinLuoLooperDataSurface()
    : m_names{"all|dan|gan|fei|dachang|wei|pi|xin|xiaochang|pangguang|shen|xinbao|sanjiao",
              "dan|jingxue_dan_1_y_253_n.txt",
              "gan|jingxue_gan_1_y_122_n.txt",
              "fei|jingxue_fei_1_y_80_n.txt",
              "dachang|jingxue_dachang_1_y_158_n.txt",
              "wei|wei1|wei2",
              "pi|jingxue_pi_1_y_138_n.txt",
              "xin|jingxue_xin_1_y_91_n.txt",
              "xiaochang|jingxue_xiaochang_1_y_156_n.txt",
              "pangguang|pangguang1|pangguang2",
              "shen|jingxue_shen_1_y_144_n.txt",
              "xinbao|jingxue_xinbao_1_y_101_n.txt",
              "sanjiao|jingxue_sanjiao_1_y_154_n.txt",
              "wei1|jingxue_wei_1_y_251_n.txt",
              "wei2|jingxue_wei_2_n_35_n.txt",
              "pangguang1|jingxue_pangguang_1_y_251_n.txt",
              "pangguang2|jingxue_pangguang_2_n_106_y.txt"} {}

}  // namespace atlas

// LocalisedText: one text in the game's eight languages; the record of the per-level hint, win and
// question lists.
#pragma once

#include <string>

#include "platform/core/FieldCodec.h"

struct LocalisedText {
    static constexpr int kLanguages = 8;

    std::string English, Korean, French, Spanish, Vietnamese, Italian, Japanese, German;

    // The text of language number n (0 English ... 7 German); null outside 0 to 7.
    const std::string* forLanguage(int n) const;

    // Calls fn(name, field) for each language in language-number order.
    template <class Fn>
    static void forEachField(Fn&& fn) {
        fn("English", &LocalisedText::English), fn("Korean", &LocalisedText::Korean);
        fn("French", &LocalisedText::French), fn("Spanish", &LocalisedText::Spanish);
        fn("Vietnamese", &LocalisedText::Vietnamese), fn("Italian", &LocalisedText::Italian);
        fn("Japanese", &LocalisedText::Japanese), fn("German", &LocalisedText::German);
    }
};

// The three record kinds share one shape: eight texts in language-number order.
using HintString = LocalisedText;
using WinString = LocalisedText;
using QueString = LocalisedText;

// In a scene file: a list of the eight texts in language-number order (a text-table row, see
// SceneLoader), or an object of the named fields (missing ones stay empty).
template <>
struct qb::FieldCodec<LocalisedText> {
    static void read(const json& j, LocalisedText& v, LoadContext& ctx);
    static json write(const LocalisedText& v);
};

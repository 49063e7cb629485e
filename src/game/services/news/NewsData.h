/*
 * Holds the news reply: the texts as the server sent them, and beside them the dates and the
 * picture that the game derives.
 */
#pragma once

#include "game/services/ServerReplies.h"

namespace kova {

class Sprite;

struct News {
    static void Describe(TypeBuilder<News>& type);

    // The type "discount_gem_coin" satisfies both tests, so one item can switch both discounts.
    bool discountsGems() const { return m_type == "discount_gem" || m_type == "discount_gem_coin"; }
    bool discountsCoins() const { return m_type == "discount_coin" || m_type == "discount_gem_coin"; }

    std::string m_system;
    std::string m_title;
    std::string m_type;
    std::string m_description;
    std::string m_image;  ///< Relative to the news folder.
    std::string m_start;
    std::string m_end;

    // Filled in by the game.
    DateTime m_startDateTime;
    DateTime m_endDateTime;
    // Set by GenerateList before the card takes its copy of the item.
    Asset<Sprite> m_sprite;
};

struct NewsData : NetworkRequest {
    static void Describe(TypeBuilder<NewsData>& type);

    std::string m_dateTime;  ///< The server's clock.
    std::vector<News> m_news;
};

}  // namespace kova

#pragma once
// One product of the shop: its ids, its price, what it grants, and the price as the store shows it.

#include <cstdint>
#include <string>
#include <vector>

class BuyPoint {
public:
    std::string id;              // the id the shop screens use ("buy0099", ...)
    std::string sku;             // the store's product id; also the name of its purchase counter file
    float price = 0;             // added to the player's bought amount when bought
    std::int64_t coins = 0;      // the coins the shop shows, those of the award
    std::int64_t number2 = 0;
    std::int64_t number3 = 0;
    bool flag = false;
    std::string award;           // the award text granted when bought
    std::string currency = "$";  // shown before the price; the store's once it has answered
    std::string price_text;      // the price shown; the store's once it has answered

    BuyPoint() = default;
    BuyPoint(std::string id, std::string sku, float price, std::int64_t coins, std::string award,
             std::string price_text);

    // The sixteen products in shop order: six coin packs, three sale bundles, seven starter and value packs.
    static std::vector<BuyPoint> of_catalogue();
};

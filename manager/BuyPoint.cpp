/*
 * Supplies the shop's fixed product list. of_catalogue builds it anew on each call through the
 * constructor, and PlayerItems takes one copy when it is created. A change to one list, such as a
 * new price text, therefore does not reach a list made later.
 */
#include "manager/BuyPoint.h"

#include <utility>

// Text arguments are taken by value and moved into the fields. number2, number3, flag and currency
// are not parameters and keep the defaults of the class, so a new product shows "$".
BuyPoint::BuyPoint(std::string id_value, std::string sku_value, float price_value, std::int64_t coins_value,
                   std::string award_value, std::string price_text_value)
    : id(std::move(id_value)),
      sku(std::move(sku_value)),
      price(price_value),
      coins(coins_value),
      award(std::move(award_value)),
      price_text(std::move(price_text_value)) {}

std::vector<BuyPoint> BuyPoint::of_catalogue() {
    // An award is a list of name,amount pairs joined by semicolons. The coin count stands twice,
    // as the number shown and as the coin_big amount, and the price three times: buy0499 has
    // 4.99f, "4.99" and a sku ending in 0499. Change the copies together, or the shop shows
    // something other than what it grants.
    return {
        {"buy0099", "tovel_brask_quorp.c.0099", 0.99f, 1000, "coin_big,1000", "0.99"},
        {"buy0499", "tovel_brask_quorp.c.0499", 4.99f, 5500, "coin_big,5500", "4.99"},
        {"buy0999", "tovel_brask_quorp.c.0999", 9.99f, 12000, "coin_big,12000", "9.99"},
        {"buy1999", "tovel_brask_quorp.c.1999", 19.99f, 25000, "coin_big,25000", "19.99"},
        {"buy4999", "tovel_brask_quorp.c.4999", 49.99f, 70000, "coin_big,70000", "49.99"},
        {"buy9999", "tovel_brask_quorp.c.9999", 99.99f, 150000, "coin_big,150000", "99.99"},
        {"buydiscount1", "tovel_brask_quorp.s1.0499", 4.99f, 10000,
         "coin_big,10000;beforebombbomb,2;beforelineline,1;life_unlimited,6", "4.99"},
        {"buydiscount2", "tovel_brask_quorp.s2.1999", 19.99f, 50000,
         "coin_big,50000;beforebombbomb,5;beforelineline,5;life_unlimited,6", "19.99"},
        {"buydiscount3", "tovel_brask_quorp.s3.4999", 49.99f, 160000,
         "coin_big,160000;beforebombbomb,10;hammer,10;life_unlimited,12", "49.99"},
        {"buycoinpack0", "tovel_brask_quorp.p0.0199", 1.99f, 3000,
         "coin_big,3000;beforesame,1;beforebombbomb,1;hammer,1", "1.99"},
        {"buycoinpack1", "tovel_brask_quorp.p1.0799", 7.99f, 8500,
         "coin_big,8500;beforesame,3;beforebombbomb,3;hammer,3", "7.99"},
        {"buycoinpack2", "tovel_brask_quorp.p2.1699", 16.99f, 20000,
         "coin_big,20000;beforesame,9;beforebombbomb,9;hammer,9", "16.99"},
        {"buycoinpack3", "tovel_brask_quorp.p3.2499", 24.99f, 30000,
         "coin_big,30000;beforesame,12;beforebombbomb,12;hammer,12;bomb,12;life_unlimited,4", "24.99"},
        {"buycoinpack4", "tovel_brask_quorp.p4.3999", 39.99f, 50000,
         "coin_big,50000;beforesame,18;beforebombbomb,18;hammer,18;bomb,18;life_unlimited,8", "39.99"},
        {"buycoinpack5", "tovel_brask_quorp.p5.5999", 59.99f, 100000,
         "coin_big,100000;beforesame,20;beforebombbomb,20;hammer,20;bomb,20;life_unlimited,20", "59.99"},
        {"buycoinpack6", "tovel_brask_quorp.p6.8999", 89.99f, 120000,
         "coin_big,120000;beforesame,50;beforebombbomb,50;hammer,50;bomb,50;life_unlimited,48", "89.99"},
    };
}

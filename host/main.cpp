// The desktop program that stands where the phone app's activity stands.
#include <cstdio>

int main() {
    std::puts("tovel host: the game library is being built; there is nothing to show yet.");
    return 0;
}

#include <cstdio>

int main() {
    std::puts("morv-cli");
    return 0;
}

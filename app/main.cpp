#include <cstdio>

int main() { std::puts("restaurant"); return 0; }

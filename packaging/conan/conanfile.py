"""Conan 2 recipe for gruvel, a program that a build runs: take it with tool_requires.

The package keeps gruvel's own CMake package, so find_package(gruvel) in the consumer loads
gruvel-config.cmake, which defines gruvel::gruvel and gruvel_target_tables(), and gruvel.pc
for Meson through PkgConfigDeps. This recipe, kept in gruvel's tree, packages the tree it
stands in, and works only where it stands; a recipe of an index, or of your own, starts from
packaging/conan/index, which takes the sources of a release by its commit.
"""

import os
import re

from conan import ConanFile
from conan.errors import ConanException
from conan.tools.cmake import CMake, CMakeToolchain, cmake_layout
from conan.tools.files import copy, load

required_conan_version = ">=2.0"


class GruvelConan(ConanFile):
    name = "gruvel"
    description = "Generator of zelk's default character tables, with the CMake function that runs it"
    license = "MIT"
    package_type = "application"
    settings = "os", "arch", "compiler", "build_type"

    _tree = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")

    def set_version(self):
        # gruvel's own version, so that the package, its gruvel.pc and find_package agree.
        lists = os.path.join(self.recipe_folder, "..", "..", "CMakeLists.txt")
        if not os.path.isfile(lists):
            raise ConanException(
                f"This recipe packages the gruvel tree that it stands in, as packaging/conan of "
                f"gruvel's sources, and {self.recipe_folder} is no such folder. For a recipe of "
                f"your own, copy packaging/conan/index, which takes the sources of a release by "
                f"its commit, and fill in its conandata.yml.")
        text = load(self, lists)
        version = re.search(r"set\(gruvel_this_version ([0-9.]+)\)", text).group(1)
        if self.version and str(self.version) != version:
            raise ConanException(
                f"--version={self.version} was given, and the tree this recipe packages is "
                f"gruvel {version}: leave --version out, or check out the release of "
                f"gruvel {self.version} and create the recipe there.")
        self.version = version

    def export_sources(self):
        for pattern in ("CMakeLists.txt", "LICENSE", "cmake/*", "char_tables/*", "gruvel/*",
                        "doc/*"):
            copy(self, pattern, src=self._tree, dst=self.export_sources_folder)

    def layout(self):
        cmake_layout(self)

    def generate(self):
        toolchain = CMakeToolchain(self)
        toolchain.cache_variables["GRUVEL_TESTS"] = False
        toolchain.cache_variables["GRUVEL_BENCH"] = False
        toolchain.cache_variables["GRUVEL_INSTALL"] = True
        toolchain.generate()

    def build(self):
        cmake = CMake(self)
        cmake.configure()
        cmake.build(target="gruvel")

    def package(self):
        copy(self, "LICENSE", src=self.source_folder,
             dst=os.path.join(self.package_folder, "licenses"))
        CMake(self).install()

    def package_id(self):
        # The program loads only the C library: the compiler that built it, and the build
        # type, do not matter to the builds that run it.
        del self.info.settings.compiler
        del self.info.settings.build_type

    def package_info(self):
        self.cpp_info.includedirs = []
        self.cpp_info.libdirs = []
        self.cpp_info.bindirs = ["bin"]
        # The consumer's find_package(gruvel) loads gruvel's own package from here.
        self.cpp_info.builddirs = [os.path.join("share", "cmake", "gruvel")]
        self.cpp_info.set_property("cmake_find_mode", "none")
        self.cpp_info.set_property("pkg_config_name", "gruvel")
        suffix = ".exe" if self.settings.os == "Windows" else ""
        self.cpp_info.set_property("pkg_config_custom_content",
                                   f"gruvel=${{prefix}}/bin/gruvel{suffix}")
